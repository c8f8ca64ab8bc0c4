#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/RewardItem.h"
#include "game/data/tables/TableJson.h"

namespace Tavrin::Data {

/// One day of the login calendar: what it gives and the picture it shows.
struct CalendarReward {
  std::string unit;         // "coins", "gems", "key_gold" or "key_epic", any case
  std::int32_t reward = 0;  // the amount
  std::string sprite;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("unit", self.unit);
    visit("reward", self.reward);
    visit("sprite", self.sprite);
  }
};

/// The reward a calendar unit grants, compared lower-cased ("Coins" is "coins"):
/// COIN, GEM, GOLD_KEY or EPIC_KEY; none for a unit the game does not grant ("Box_1").
std::optional<RewardType> CalendarRewardType(std::string_view unit);

/// The login calendar: its days in order and how a missed day is treated.
struct DailyRewardsData {
  bool resetPrize = true;  // a missed day starts the run again from day 1
  std::vector<CalendarReward> rewards;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("resetPrize", self.resetPrize);
    visit("rewards", self.rewards);
  }
};

}  // namespace Tavrin::Data
