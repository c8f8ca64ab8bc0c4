/*
 * Creates the player's profile record, picks the name to display and turns earned EXP into levels.
 * A record starts either from the amounts a hook supplies or from fixed ones for a new player.
 * Levels follow from totalEXP through the EXP table, while curLevel remembers the level already
 * granted, so AddExp can tell a level-up from a plain gain.
 */
#include "game/data/UserBasicData.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "game/common/Terms.h"
#include "game/data/DataHooks.h"
#include "game/data/DateText.h"

namespace Tavrin::Data {

UserTimer UserTimer::Now() { return {DateText::ZoneName(), DateText::Minutes(engine::Clock::Now())}; }

// JSON fields missing from a stored record take their value from a record built here, so a save
// without "coin" gets the starter coins, not 0.
UserBasicData::UserBasicData() : currentTime(UserTimer::Now()) {
  const GamePlay::StarterAmounts starter = GamePlay::DataHooks::Get().starterAmounts();
  totalEXP = starter.exp;
  coin = starter.coin;
  gem = starter.gem;
  weaponScroll = starter.weaponScroll;
}

UserBasicData::UserBasicData(std::string playerName)
    : name(std::move(playerName)), totalEXP(7), coin(100), gem(10), weaponScroll(10), currentTime(UserTimer::Now()) {}

UserBasicData UserBasicData::CreateDefault() {
  const int number = engine::Random::Shared().Range(MIN_NAME_NUMBER, MAX_NAME_NUMBER + 1);
  return UserBasicData(fmt::format("Player {0}", number));
}

std::string UserBasicData::ShownName() const {
  // The saved default stays as it was written; only its words follow the language.
  constexpr std::string_view given = "Player";
  if (name == given) return UI::Term("PLAYER_NO_NAME");
  // Skips "Player" and the space after it, leaving "1234" of "Player 1234". The min matters for
  // short names, as substr throws when it starts past the end.
  const std::string_view rest = std::string_view(name).substr(std::min(name.size(), given.size() + 1));
  // "Player " with nothing behind it, or "Player 12a", counts as the player's own name and is
  // shown unchanged.
  const bool numbered = name.starts_with("Player ") && !rest.empty() &&
                        std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
  return numbered ? UI::TermFormat("PLAYER_DEFAULT_NAME", rest) : name;
}

ExpChange UserBasicData::AddExp(std::int32_t amount, const UserEXP& table) {
  // The row before the gain is looked up by curLevel, not by the total.
  ExpChange change{GetEXPData(table, curLevel), std::nullopt, {}};
  totalEXP = engine::SaturatingAdd(totalEXP, amount);
  engine::Log::Info("Add {0}exp \ntotal EXP: {1}", amount, totalEXP);
  const UserEXPData reached = GetEXPData(table);
  // No level-up. The comparison also keeps curLevel from dropping when the total points to a lower
  // row.
  if (curLevel >= reached.level) {
    change.next = GetEXPData(table, curLevel + 1);
    return change;
  }
  // Jumps straight to the reached row, so a gain from level 2 to 5 is one change, with row 6 as
  // next.
  curLevel = reached.level;
  change.next = GetEXPData(table, reached.level + 1);
  change.after = reached;
  return change;
}

float UserBasicData::GetLevelProgress(const UserEXP& table) const {
  const UserEXPData row = GetEXPData(table);
  // Keeps the division below from dividing by zero.
  if (row.diffexp <= 0) return 1;
  // With a row starting at 100 and 50 long, a total of 120 gives 0.4. The casts prevent integer
  // division.
  return static_cast<float>(totalEXP - row.exp) / static_cast<float>(row.diffexp);
}

std::string UserBasicData::ToString() const {
  return fmt::format("User: {0}, level {1}, coin: {2}, gem: {3}, sfx: {4}, music: {5}", name, curLevel, coin, gem,
                     sfxVolume, musicVolume);
}

}  // namespace Tavrin::Data
