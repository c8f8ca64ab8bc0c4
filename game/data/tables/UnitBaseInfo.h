#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/tables/TableEnums.h"
#include "game/data/tables/TableJson.h"
#include "game/data/tables/UnitLevel.h"

namespace Tavrin::Data {

/// The base numbers of a unit kind that is not a hero: the wall's bow, the wall, each enemy kind.
struct UnitBaseInfo {
  std::int32_t id = 0;
  UnitAttackType atkType = UnitAttackType::MELEE;
  std::string projectile;  // template path fired by ranged units; empty for melee
  std::int32_t hp = 0;
  std::int32_t dmg = 0;
  float speed = 0;  // world units per second
  float atkSpeed = 0;
  float atkRange = 0;  // world units
  // The launch force along world up; enemy shots fly down onto the wall, so theirs is negative.
  float projectileSpeed = 5;
  float critRate = 0;
  UnitLevelData LevelData;  // the bow's rows by player level

  /// The row of `level`; the first row when there is none. An empty table is
  /// an authoring error: throws std::out_of_range.
  const UnitLevel& GetLevelData(std::int32_t level) const;
  /// The number of evolve rows at or below `level` (the bow's skin index).
  std::int32_t GetEvolve(std::int32_t level) const;
  /// The wall's maximum hit points at player level `playerLevel`: hp + 25 per level.
  std::int32_t GetWallMaxHp(std::int32_t playerLevel) const { return hp + 25 * playerLevel; }
  /// An enemy's numbers scaled for its wave: trunc(value * scale), a scale of 0 or less counting as 1.
  std::int32_t GetScaledHp(float scale) const;
  std::int32_t GetScaledDmg(float scale) const;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("atkType", self.atkType);
    visit("projectile", self.projectile);
    visit("hp", self.hp);
    visit("dmg", self.dmg);
    visit("speed", self.speed);
    visit("atkSpeed", self.atkSpeed);
    visit("atkRange", self.atkRange);
    visit("projectileSpeed", self.projectileSpeed);
    visit("critRate", self.critRate);
    visit("LevelData", self.LevelData);
  }
};

/// Every enemy kind; bosses have ids that are multiples of 10.
struct EnemyBaseData {
  std::vector<UnitBaseInfo> items;

  /// The kind with that id, or nullptr.
  const UnitBaseInfo* GetData(std::int32_t id) const;
  static bool IsBoss(std::int32_t id) { return id > 0 && id % 10 == 0; }

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("items", self.items);
  }
};

/// An upgrade rule for unit stats.
struct UnitUpgrade {
  bool usingPercent = false;
  float hpBonus = 0;
  float dmgBonus = 0;
  float atkRangeBonus = 0;
  float atkRateBonus = 0;
  float critRateBonus = 0;
  float critDmgScaleBonus = 0;
  std::int32_t maxLevel = 0;
  std::int32_t baseUpgradeCost = 0;
  float upgradeCostPerLevel = 0;  // percent of the base cost per level

  /// baseUpgradeCost + trunc(upgradeCostPerLevel * level * baseUpgradeCost / 100), in single precision.
  std::int32_t GetNextLevelCost(std::int32_t level) const;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("usingPercent", self.usingPercent);
    visit("hpBonus", self.hpBonus);
    visit("dmgBonus", self.dmgBonus);
    visit("atkRangeBonus", self.atkRangeBonus);
    visit("atkRateBonus", self.atkRateBonus);
    visit("critRateBonus", self.critRateBonus);
    visit("critDmgScaleBonus", self.critDmgScaleBonus);
    visit("maxLevel", self.maxLevel);
    visit("baseUpgradeCost", self.baseUpgradeCost);
    visit("upgradeCostPerLevel", self.upgradeCostPerLevel);
  }
};

}  // namespace Tavrin::Data
