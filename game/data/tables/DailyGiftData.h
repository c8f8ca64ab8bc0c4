#pragma once
#include <cstdint>
#include <vector>

#include "game/data/RewardItem.h"
#include "game/data/tables/TableJson.h"

namespace Tavrin::Data {

struct DailyGift {
  std::int32_t day = 0;  // authored; the gift screen numbers its cells by position
  std::vector<RewardItem> rewards;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("day", self.day);
    visit("rewards", self.rewards);
  }
};

/// The daily gifts in day order.
struct DailyGiftData {
  std::vector<DailyGift> items;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("items", self.items);
  }
};

}  // namespace Tavrin::Data
