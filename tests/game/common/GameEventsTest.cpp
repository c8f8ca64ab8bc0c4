/*
 * Compares the text behind each listed event constant with the constant's own spelling, then
 * checks that no two of them share a text. Senders and listeners meet through this text, so a
 * changed or doubled one would misdirect messages. A constant missing from the list is not
 * checked.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "game/common/GameEvents.h"

using Tavrin::UI::GameEvents;

namespace {
struct Entry {
  std::string_view constant;
  std::string_view sent;
};
// Takes the spelling and the value from one word: TAVRIN_EVENT(UPDATE_HERO) gives {"UPDATE_HERO",
// GameEvents::UPDATE_HERO}.
#define TAVRIN_EVENT(name) \
  Entry { #name, GameEvents::name }
}  // namespace

TEST(GameEvents, EveryNameIsSentAsSpelledButUpgradeEquipment) {
  const std::vector<Entry> entries = {
      // clang-format off
      TAVRIN_EVENT(REMOTE_CONFIG_UPDATED), TAVRIN_EVENT(GET_DATA_AT_STARTING_DONE),
      TAVRIN_EVENT(UPDATE_USERNAME),       TAVRIN_EVENT(UPDATE_CURRENCY_COIN),
      TAVRIN_EVENT(UPDATE_CURRENCY_GEM),   TAVRIN_EVENT(UPDATE_EXP),
      TAVRIN_EVENT(UPDATE_HERO),           TAVRIN_EVENT(UPDATE_TREASURE_KEY),
      TAVRIN_EVENT(UPDATE_SPIN_TICKET),    TAVRIN_EVENT(UPDATE_WEAPON_SCROLL),
      TAVRIN_EVENT(UPDATE_SELECTED_CHAPTER), TAVRIN_EVENT(SQUAD_ADD_HERO),
      TAVRIN_EVENT(HAS_DAILY_REWARD),      TAVRIN_EVENT(SELECT_HERO_CELL_KEY),
      TAVRIN_EVENT(EQUIP_EQUIPMENT),       TAVRIN_EVENT(UNEQUIP_EQUIPMENT),
      TAVRIN_EVENT(UPGRADE_EQUIPMENT),     TAVRIN_EVENT(SHOW_EQUIPMENT),
      TAVRIN_EVENT(EQUIPMENT_CHANGED_INFO), TAVRIN_EVENT(ADD_EQUIPMENT),
      // clang-format on
      TAVRIN_EVENT(REMOVE_EQUIPMENT),
  };
  std::set<std::string_view> distinct;
  for (const Entry& e : entries) {
    // The one exception: UPGRADE_EQUIPMENT goes out as UPDATE_EQUIPMENT, so a listener using the
    // constant's spelling as text would hear nothing.
    const std::string_view expected = e.constant == "UPGRADE_EQUIPMENT" ? "UPDATE_EQUIPMENT" : e.constant;
    EXPECT_EQ(e.sent, expected) << e.constant;
    distinct.insert(e.sent);
  }
  // The set drops repeats, so it is smaller than the list as soon as two constants carry the same
  // text.
  EXPECT_EQ(distinct.size(), entries.size()) << "two constants share a name";
}
