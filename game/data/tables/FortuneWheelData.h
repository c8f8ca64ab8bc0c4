#pragma once
#include <vector>

#include "game/data/RewardItem.h"
#include "game/data/tables/TableJson.h"

namespace Tavrin::Data {

/// The fortune wheel's prizes, one per sector, in reward-index order: reward 0
/// sits under the pointer when the wheel is at rest, the next ones follow clockwise.
struct FortuneWheelData {
  static constexpr std::size_t SECTORS = 8;
  std::vector<RewardItem> rewards;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("rewards", self.rewards);
  }
};

}  // namespace Tavrin::Data
