/*
 * Turns a draw into a rarity by cumulative percent: with shares 70, 25 and 5, a draw of 70 gives
 * the first entry and 71 the second.
 */
#include "game/data/tables/ChestDropData.h"

#include <stdexcept>

namespace Tavrin::Data {

Rarity ChestDropData::GetRarity(int draw) const {
  if (dropData.empty()) throw std::out_of_range("Chest drop table is empty");
  float sum = 0;
  for (const ChestDrop& drop : dropData) {
    sum += drop.percent;
    if (static_cast<float>(draw) <= sum) return drop.rarity;
  }
  return dropData.front().rarity;
}

}  // namespace Tavrin::Data
