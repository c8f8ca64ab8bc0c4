#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/tables/TableEnums.h"
#include "game/data/tables/TableJson.h"

namespace Tavrin::Data {

/// The numbers of one rarity: how far its items level, their damage and upgrade price.
struct RarityStat {
  Rarity rarity = Rarity::COMMON;
  std::int32_t maxLevel = 0;  // highest item level
  std::int32_t baseStat = 0;
  std::int32_t bonusStatPerLevel = 0;
  std::string frame;  // sprite name of the item frame
  engine::Color Color = engine::Color::White();
  std::int32_t baseCost = 0;  // coins of an upgrade
  std::int32_t bonusCostPerLevel = 0;
  std::int32_t baseScrollCost = 0;  // authored; the scroll cost comes from EquipmentData.scrollCosts
  std::int32_t bonusScrollCostPerLevel = 0;

  /// baseCost + bonusCostPerLevel * (level - 1).
  std::int32_t GetUpgradeGoldCost(std::int32_t level) const { return baseCost + bonusCostPerLevel * (level - 1); }
  /// baseStat + level * bonusStatPerLevel.
  std::int32_t getDamage(std::int32_t level) const { return baseStat + level * bonusStatPerLevel; }
  /// The localised name of the rarity (term keys "COMMON" ... "LEGENDARY"), "Unknown" for another value.
  std::string GetName() const;
  /// An item's name with the rarity word where the language puts it ("Great Throwing Knives", "Dao Phi Tốt").
  std::string ItemName(std::string_view item) const;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("rarity", self.rarity);
    visit("maxLevel", self.maxLevel);
    visit("baseStat", self.baseStat);
    visit("bonusStatPerLevel", self.bonusStatPerLevel);
    visit("frame", self.frame);
    visit("Color", self.Color);
    visit("baseCost", self.baseCost);
    visit("bonusCostPerLevel", self.bonusCostPerLevel);
    visit("baseScrollCost", self.baseScrollCost);
    visit("bonusScrollCostPerLevel", self.bonusScrollCostPerLevel);
  }
};

/// A catalogue entry. `name` and `description` are localisation term keys.
struct EquipmentItem {
  std::int32_t id = 0;
  std::string name;
  std::string description;
  std::string icon;  // sprite name
  EquipmentType type = EquipmentType::WEAPON;
  WeaponType weaponType = WeaponType::ALL;  // which heroes can wear it
  std::int32_t baseDmg = 0;                 // damage added at every level

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("name", self.name);
    visit("description", self.description);
    visit("icon", self.icon);
    visit("type", self.type);
    visit("weaponType", self.weaponType);
    visit("baseDmg", self.baseDmg);
  }
};

struct EquipmentBaseStat {
  std::vector<RarityStat> stats;

  /// The rarity's row, or nullptr.
  const RarityStat* Find(Rarity rarity) const;
  /// The rarity's maxLevel; 0 without a row.
  std::int32_t getMaxLevel(Rarity rarity) const;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("stats", self.stats);
  }
};

/// Any owned-item record (the player's inventory entries): a catalogue id, a rarity and a level.
template <class T>
concept EquipmentRecord = requires(const T& item) {
  { item.id } -> std::convertible_to<std::int32_t>;
  { item.rarity } -> std::convertible_to<Rarity>;
  { item.level } -> std::convertible_to<std::int32_t>;
};

/// The equipment table: the catalogue, one stat row per rarity and the scroll costs of upgrades.
struct EquipmentData {
  EquipmentBaseStat baseStat;
  std::vector<EquipmentItem> items;
  std::vector<std::int32_t> scrollCosts;  // scrollCosts[k - 1]: scrolls to reach item level k
  std::vector<std::int32_t> goldCosts;    // authored; coin costs come from RarityStat

  /// The catalogue entry, or nullptr.
  const EquipmentItem* GetBaseItem(std::int32_t id) const;
  /// Its icon, or nullptr.
  const std::string* GetBaseItemImage(std::int32_t id) const;
  /// The entry's weaponType; ALL when there is no entry.
  WeaponType GetWeaponType(std::int32_t id) const;
  /// The rarity's row. A missing row is an authoring error: throws std::out_of_range.
  const RarityStat& GetRarityStat(Rarity rarity) const;
  /// The rarity's row; an all-zero row when the catalogue is empty or no row matches.
  const RarityStat& GetBaseStat(Rarity rarity) const;
  std::int32_t getMaxLevel(Rarity rarity) const { return baseStat.getMaxLevel(rarity); }
  /// RarityStat.getDamage(level) + the entry's baseDmg; 0 when the catalogue has no entry for `id`.
  std::int32_t getDamage(std::int32_t id, Rarity rarity, std::int32_t level) const;
  /// scrollCosts[level - 1]; -1 for a level outside the list.
  std::int32_t GetUpgradeScrollCost(std::int32_t level) const;

  // The same lookups for an owned item.
  template <EquipmentRecord Item>
  const EquipmentItem* GetBaseItem(const Item& item) const {
    return GetBaseItem(static_cast<std::int32_t>(item.id));
  }
  template <EquipmentRecord Item>
  const RarityStat& GetBaseStat(const Item& item) const {
    return GetBaseStat(static_cast<Rarity>(item.rarity));
  }
  template <EquipmentRecord Item>
  std::pair<const EquipmentItem*, const RarityStat*> GetBaseItemStat(const Item& item) const {
    return {GetBaseItem(item), &GetBaseStat(item)};
  }
  template <EquipmentRecord Item>
  std::int32_t getDamage(const Item& item) const {
    return getDamage(static_cast<std::int32_t>(item.id), static_cast<Rarity>(item.rarity),
                     static_cast<std::int32_t>(item.level));
  }

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("baseStat", self.baseStat);
    visit("items", self.items);
    visit("scrollCosts", self.scrollCosts);
    visit("goldCosts", self.goldCosts);
  }
};

}  // namespace Tavrin::Data
