/*
 * Runs the data operations on a live engine with small tables and records what they send out.
 * DataTest's constructor sets the save folder, clock and random seed, installs the DataHooks
 * callbacks, then creates the DataManager and points it at the fixture's own tables. Messages from
 * the Messenger land in MessageLog and hook calls land in the fixture's vectors, so a test acts on
 * dm and then reads either. The hooks, clock and save store are shared by the whole process, which
 * is why the destructor puts them back.
 */
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Clock.h"
#include "engine/util/Random.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "tests/support/TempFolder.h"

namespace datatest {

using Tavrin::GamePlay::DataHooks;
using Tavrin::GamePlay::DataManager;
using Tavrin::UI::GameEvents;
namespace Data = Tavrin::Data;

/// Every message the data operations send, with its int payload if any.
struct SentMessage {
  std::string name;
  // Empty when the message has no int to give, so a test can tell that from an int of 0.
  std::optional<int> data;
  bool operator==(const SentMessage&) const = default;
};

// Listens from construction to destruction and keeps the messages in order of arrival. A name
// outside NAMES is not recorded, so its absence from sent proves nothing.
class MessageLog {
 public:
  // Constructor and destructor both walk this list, so a name added here is subscribed and
  // unsubscribed alike.
  static constexpr std::string_view NAMES[] = {GameEvents::UPDATE_CURRENCY_COIN,
                                               GameEvents::UPDATE_CURRENCY_GEM,
                                               GameEvents::UPDATE_EXP,
                                               GameEvents::UPDATE_HERO,
                                               GameEvents::UPDATE_TREASURE_KEY,
                                               GameEvents::UPDATE_SPIN_TICKET,
                                               GameEvents::UPDATE_WEAPON_SCROLL,
                                               GameEvents::UPDATE_USERNAME,
                                               GameEvents::UPDATE_SELECTED_CHAPTER,
                                               GameEvents::GET_DATA_AT_STARTING_DONE};
  MessageLog() {
    for (std::string_view name : NAMES) engine::Messenger::Get().AddListener(name, this, &MessageLog::On);
  }
  ~MessageLog() {
    for (std::string_view name : NAMES) engine::Messenger::Get().RemoveListener(name, this, &MessageLog::On);
  }
  // The listeners are registered for this very address. A copy would have none of its own, yet its
  // destructor would try to remove some.
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;
  void On(const engine::Message& m) {
    const int* data = m.Data<int>();
    sent.push_back({std::string(m.name), data ? std::optional<int>(*data) : std::nullopt});
  }
  std::vector<SentMessage> sent;
};

/// Small tables: a player-level ladder, three heroes, two weapons.
inline Data::UserEXP LevelTable() {
  // Each row's exp plus its length gives the next row's exp: 10 + 20 = 30, 30 + 40 = 70. Keep that
  // when adding rows. The rows carry no rewards of their own, so the 5 gems in baseRewards are all
  // the table offers.
  Data::UserEXP t;
  t.baseRewards = {Data::RewardItem::Init("", Data::RewardType::GEM, 5)};
  for (auto [level, exp, diff] : {std::tuple{1, 0, 10}, {2, 10, 20}, {3, 30, 40}, {4, 70, 50}})
    t.dataArray.push_back({level, exp, diff, {}});
  return t;
}

// The two costs price level 1 only. Levels 2 and 3 cost 100 and 150 coins and no gems, whatever is
// passed in.
inline Data::UnitDataDetail Hero(int id, int coinCost, int gemCost, int requiredChapter = 0) {
  Data::UnitDataDetail h;
  h.data.id = id;
  h.requiredChapter = requiredChapter;
  for (int level = 1; level <= 3; ++level) {
    Data::UnitLevel row;
    row.level = level;
    row.coinCost = level == 1 ? coinCost : 50 * level;
    row.gemCost = level == 1 ? gemCost : 0;
    h.LevelData.levels.push_back(row);
  }
  return h;
}

inline Data::EquipmentData EquipmentTable() {
  Data::EquipmentData t;
  Data::RarityStat common;
  common.rarity = Data::Rarity::COMMON;
  common.maxLevel = 5;
  common.baseStat = 10;
  common.bonusStatPerLevel = 4;
  common.baseCost = 100;
  common.bonusCostPerLevel = 25;
  // Copied once common is filled in, so both rarities share the top level of 5 and the upgrade
  // costs and differ only in baseStat.
  Data::RarityStat epic = common;
  epic.rarity = Data::Rarity::EPIC;
  epic.baseStat = 40;
  t.baseStat.stats = {common, epic};
  t.items = {{7, "BOW_7", "", "", Data::EquipmentType::WEAPON, Data::WeaponType::BOW, 20},
             {8, "GUN_8", "", "", Data::EquipmentType::WEAPON, Data::WeaponType::GUN, 0}};
  // Indexed by the item's current level: going up from level 1 takes 2 scrolls, from level 4 takes
  // 8. Level 5, the top, has no entry.
  t.scrollCosts = {0, 2, 4, 6, 8};
  return t;
}

/// A running engine with a DataManager on a fresh data folder, the clock pinned
/// and the hooks recording what the data asked of the screens.
class DataTest : public ::testing::Test {
 protected:
  DataTest() {
    engine::SaveStore::SetDataFolder(folder.path());
    engine::Clock::SetUtcOffsetMinutes(7 * 60);
    // With the offset of seven hours this local time is 02:30:15 UTC.
    engine::Clock::SetNow(engine::Clock::FromLocal({2024, 5, 1, 9, 30, 15}));
    engine::Random::SeedAll(11);
    DataHooks& hooks = DataHooks::Get();
    // Drops callbacks installed earlier, so a hook not set below is back at its default.
    hooks = DataHooks{};
    hooks.showLocalizationMessage = [this](std::string_view term, std::string_view suffix, bool isError) {
      toasts.push_back(std::string(term) + "|" + std::string(suffix) + (isError ? "|ERROR" : ""));
    };
    hooks.showConfirm = [this](std::string text, std::vector<Tavrin::GamePlay::ConfirmButton> buttons) {
      std::string line = text;
      // The line is built before the buttons are moved into lastButtons, which holds those of the
      // latest popup only.
      for (auto& b : buttons) line += "|" + b.termKey;
      confirms.push_back(line);
      lastButtons = std::move(buttons);
    };
    hooks.showLevelUpPanel = [this](const Data::UserEXPData& row, const std::vector<Data::RewardItem>&) {
      levelUps.push_back(row.level);
    };
    hooks.logAnalyticsEvent = [this](std::string_view name,
                                     const std::vector<Tavrin::GamePlay::AnalyticsParameter>& parameters) {
      std::string line(name);
      // Reads the value as a string; a parameter holding another type would throw here and fail
      // the test.
      for (auto& p : parameters) line += "|" + p.name + "=" + std::get<std::string>(p.value);
      events.push_back(line);
    };
    hooks.appVersion = [] { return std::string("1.2.3"); };
    dm = engine::CreateGameObject("DataManager")->AddComponent<DataManager>();
    // The manager is given pointers to the fixture's members, so a test that edits levels or
    // equipment changes what dm computes with.
    dm->expBaseData = &levels;
    dm->equipmentBaseData = &equipment;
  }
  ~DataTest() override {
    // Members are destroyed after this body, so the store closes while its folder still exists.
    // The hooks capture this and have to go before the fixture does.
    engine::SaveStore::CloseShared();
    DataHooks::Get() = DataHooks{};
    engine::Clock::Reset();
  }

  /// The stored JSON of a key.
  nlohmann::json Stored(std::string_view key) {
    // A key with nothing stored gives a null JSON value, which tests check with is_null().
    auto text = engine::SaveStore::Shared().GetText(key);
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
  }

  testsupport::TempFolder folder;
  engine::HeadlessApp app;
  Data::UserEXP levels = LevelTable();
  Data::EquipmentData equipment = EquipmentTable();
  DataManager* dm = nullptr;
  // Built before the constructor body runs, so it also holds listed messages sent while the
  // DataManager was being created.
  MessageLog messages;
  std::vector<std::string> toasts, confirms, events;
  std::vector<Tavrin::GamePlay::ConfirmButton> lastButtons;
  std::vector<int> levelUps;
};

}  // namespace datatest
