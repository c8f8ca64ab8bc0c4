/*
 * Turns a calendar reward into a saved addition to the player's coins, gems or keys, and into the
 * item to display for it. The unit is resolved first and the DataManager second, so either failure
 * returns before anything has been added.
 */
#include "game/lobby/daily/CalendarGrant.h"

#include "engine/log/Log.h"
#include "game/data/DataManager.h"

namespace Tavrin::UI::Lobby {

using Data::RewardType;
using Data::TreasureType;

std::optional<Data::RewardItem> GrantCalendarReward(const Data::CalendarReward& reward) {
  const std::optional<RewardType> type = Data::CalendarRewardType(reward.unit);
  if (!type) {
    engine::Log::Warning("Daily calendar: the unit \"{0}\" grants nothing; {1} of it not given", reward.unit,
                         reward.reward);
    return std::nullopt;
  }
  GamePlay::DataManager* data = GamePlay::DataManager::Current();
  if (!data) {
    engine::Log::Warning("Daily calendar: no DataManager; {0} {1} not given", reward.reward, reward.unit);
    return std::nullopt;
  }
  switch (*type) {
    case RewardType::COIN: data->AddCoin(reward.reward, {.saveNow = true}); break;
    case RewardType::GEM: data->AddGem(reward.reward, {.saveNow = true}); break;
    case RewardType::GOLD_KEY: data->AddTreasureKey(TreasureType::GOLD, reward.reward, {.saveNow = true}); break;
    case RewardType::EPIC_KEY: data->AddTreasureKey(TreasureType::EPIC, reward.reward, {.saveNow = true}); break;
    default: return std::nullopt;  // CalendarRewardType names no other
  }
  // Built from the same amount that was just added, so what the player sees matches the grant. A
  // caller must read an empty result as nothing given.
  return Data::RewardItem::Init("", *type, reward.reward);
}

}  // namespace Tavrin::UI::Lobby
