#pragma once
#include <vector>

#include "game/data/tables/TableEnums.h"
#include "game/data/tables/TableJson.h"

namespace Tavrin::Data {

struct ChestDrop {
  Rarity rarity = Rarity::COMMON;
  float percent = 0;  // this rarity's share of 100

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("rarity", self.rarity);
    visit("percent", self.percent);
  }
};

/// Which rarity one chest kind yields how often; the shares add up to 100.
struct ChestDropData {
  std::vector<ChestDrop> dropData;

  /// The rarity for a draw of 1 to 100: walking the list, the first entry whose
  /// running sum of percents reaches the draw; the first entry's rarity when
  /// none does. An empty list is an authoring error: throws std::out_of_range.
  Rarity GetRarity(int draw) const;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("dropData", self.dropData);
  }
};

}  // namespace Tavrin::Data
