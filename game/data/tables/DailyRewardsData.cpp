/*
 * Maps a calendar unit to a reward type through a lower-cased copy, leaving the caller's text
 * untouched.
 */
#include "game/data/tables/DailyRewardsData.h"

#include <algorithm>
#include <cctype>

namespace Tavrin::Data {

std::optional<RewardType> CalendarRewardType(std::string_view unit) {
  std::string lower(unit);
  // std::tolower is undefined for negative values other than EOF, so each char is taken as
  // unsigned first.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "coins") return RewardType::COIN;
  if (lower == "gems") return RewardType::GEM;
  if (lower == "key_gold") return RewardType::GOLD_KEY;
  if (lower == "key_epic") return RewardType::EPIC_KEY;
  return std::nullopt;
}

}  // namespace Tavrin::Data
