/*
 * Finds the player-level row for an EXP total or a level and joins the level-up rewards. Both
 * searches run from the back, so the last matching row wins, and results are copies independent of
 * the table.
 */
#include "game/data/tables/UserEXP.h"

#include <algorithm>

namespace Tavrin::Data {

UserEXPData UserEXP::GetDataByTotal(std::int32_t totalExp) const {
  if (dataArray.empty()) return {};
  if (dataArray.front().exp >= totalExp) return dataArray.front();
  // With levels starting at 0, 100 and 250, a total of 180 passes over 250 and stops at 100.
  const auto it =
      std::find_if(dataArray.rbegin(), dataArray.rend(), [&](const UserEXPData& row) { return row.exp <= totalExp; });
  return *it;  // the first row's exp is below totalExp, so one is found
}

UserEXPData UserEXP::GetDataByLevel(std::int32_t level) const {
  const auto it =
      std::find_if(dataArray.rbegin(), dataArray.rend(), [&](const UserEXPData& row) { return row.level == level; });
  return it == dataArray.rend() ? UserEXPData{} : *it;
}

std::vector<RewardItem> UserEXP::GetRewards(const UserEXPData& row) const {
  std::vector<RewardItem> rewards = baseRewards;
  rewards.insert(rewards.end(), row.rewards.begin(), row.rewards.end());
  return rewards;
}

}  // namespace Tavrin::Data
