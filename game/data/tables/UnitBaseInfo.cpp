/*
 * Looks up unit rows and derives scaled stats and upgrade prices from them. The lookups scan
 * linearly and hand out references or pointers into the table's own vectors, so a result is valid
 * only while that table stays unchanged. Scaling and pricing work in float and convert back
 * through the saturating helpers.
 */
#include "game/data/tables/UnitBaseInfo.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Saturating.h"

namespace Tavrin::Data {
namespace {

std::int32_t Scaled(std::int32_t value, float scale) {
  if (scale <= 0) scale = 1;
  return engine::SaturatingCast<std::int32_t>(scale * static_cast<float>(value));
}

}  // namespace

const UnitLevel& UnitBaseInfo::GetLevelData(std::int32_t level) const {
  if (const UnitLevel* row = LevelData.Find(level)) return *row;
  // Checked before front(), which is undefined on an empty vector.
  if (LevelData.levels.empty()) throw std::out_of_range(fmt::format("Unit {0} has an empty level table", id));
  return LevelData.levels.front();
}

std::int32_t UnitBaseInfo::GetEvolve(std::int32_t level) const {
  return static_cast<std::int32_t>(
      std::count_if(LevelData.levels.begin(), LevelData.levels.end(),
                    [&](const UnitLevel& row) { return row.evolve && row.level <= level; }));
}

std::int32_t UnitBaseInfo::GetScaledHp(float scale) const { return Scaled(hp, scale); }
std::int32_t UnitBaseInfo::GetScaledDmg(float scale) const { return Scaled(dmg, scale); }

const UnitBaseInfo* EnemyBaseData::GetData(std::int32_t id) const {
  const auto it = std::find_if(items.begin(), items.end(), [&](const UnitBaseInfo& kind) { return kind.id == id; });
  return it == items.end() ? nullptr : &*it;
}

std::int32_t UnitUpgrade::GetNextLevelCost(std::int32_t level) const {
  // Single precision, in this order, so costs match the designers' sheet to the coin.
  const float base = static_cast<float>(baseUpgradeCost);
  // With a base of 200, 15 percent per level and level 3, this is 15 * 3 * 200 / 100 = 90, for a
  // cost of 290.
  const float extra = upgradeCostPerLevel * static_cast<float>(level) * base / 100.0f;
  return engine::SaturatingAdd(baseUpgradeCost, engine::SaturatingCast<std::int32_t>(extra));
}

}  // namespace Tavrin::Data
