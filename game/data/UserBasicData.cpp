/*
 * Builds the player's profile and moves it through the EXP table. The total EXP decides the row
 * reached, while curLevel is stored separately and catches up in AddExp.
 */
#include "game/data/UserBasicData.h"

#include <fmt/format.h>

#include "engine/core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "game/data/DataHooks.h"
#include "game/data/DateText.h"

namespace Tavrin::Data {

UserTimer UserTimer::Now() { return {DateText::ZoneName(), DateText::Minutes(engine::Clock::Now())}; }

// The JSON macro fills absent keys from a default-constructed record, so a stored profile without
// `coin` gets the starter amount, not 0.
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
  // Range leaves out its upper bound, hence the + 1.
  const int number = engine::Random::Shared().Range(MIN_NAME_NUMBER, MAX_NAME_NUMBER + 1);
  return UserBasicData(fmt::format("Player {0}", number));
}

ExpChange UserBasicData::AddExp(std::int32_t amount, const UserEXP& table) {
  ExpChange change{GetEXPData(table, curLevel), std::nullopt, {}};
  totalEXP = engine::SaturatingAdd(totalEXP, amount);
  engine::Log::Info("Add {0}exp \ntotal EXP: {1}", amount, totalEXP);
  const UserEXPData reached = GetEXPData(table);
  // A stored level above what the total reaches is kept; adding EXP does not lower it.
  if (curLevel >= reached.level) {
    change.next = GetEXPData(table, curLevel + 1);
    return change;
  }
  // Several levels can pass at once: from level 2 to a total in row 5, `after` is row 5 and `next`
  // row 6.
  curLevel = reached.level;
  change.next = GetEXPData(table, reached.level + 1);
  change.after = reached;
  return change;
}

float UserBasicData::GetLevelProgress(const UserEXP& table) const {
  const UserEXPData row = GetEXPData(table);
  if (row.diffexp <= 0) return 1;
  // With exp 100, diffexp 50 and a total of 120 this gives 20 / 50 = 0.4.
  return static_cast<float>(totalEXP - row.exp) / static_cast<float>(row.diffexp);
}

std::string UserBasicData::ToString() const {
  return fmt::format("User: {0}, level {1}, coin: {2}, gem: {3}, sfx: {4}, music: {5}", name, curLevel, coin, gem,
                     sfxVolume, musicVolume);
}

}  // namespace Tavrin::Data
