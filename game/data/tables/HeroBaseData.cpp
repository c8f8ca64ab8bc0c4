/*
 * Looks up heroes, their levels and their skills, and derives skill damage and the purchase price
 * from them. An unknown hero id gives nullptr, whereas a missing level or skill of a known hero
 * throws with that hero's id in the message.
 */
#include "game/data/tables/HeroBaseData.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Saturating.h"

namespace Tavrin::Data {

DamageInfo UnitData::GetSkillDmgInfo(const SkillData& skill) const {
  // percentDmg is used as a plain factor: 1.5 with dmg 40 gives 60.
  return DamageInfo(engine::SaturatingCast<std::int32_t>(skill.percentDmg * static_cast<float>(dmg)), critRate,
                    critDmgScale);
}

const UnitLevel& UnitDataDetail::GetLevelData(std::int32_t curLevel) const {
  if (const UnitLevel* row = LevelData.Find(curLevel)) return *row;
  throw std::out_of_range(fmt::format("Hero {0} has no level {1}", data.id, curLevel));
}

SkillData UnitDataDetail::GetSkillData(std::size_t index) const {
  if (index >= Skills.size()) throw std::out_of_range(fmt::format("Hero {0} has no skill {1}", data.id, index));
  return Skills[index];
}

UpgradeCost UnitDataDetail::GetBuyCost() const {
  // Without levels the cost is a default UpgradeCost; otherwise the first listed row sets it.
  if (LevelData.levels.empty()) return {};
  const UnitLevel& first = LevelData.levels.front();
  return {first.coinCost, first.gemCost};
}

const UnitDataDetail* HeroBaseData::GetData(std::int32_t id) const {
  const auto it =
      std::find_if(items.begin(), items.end(), [&](const UnitDataDetail& hero) { return hero.data.id == id; });
  return it == items.end() ? nullptr : &*it;
}

const std::string* HeroBaseData::GetSkeletonAsset(std::int32_t id) const {
  const UnitDataDetail* hero = GetData(id);
  return hero ? &hero->data.animAsset : nullptr;
}

}  // namespace Tavrin::Data
