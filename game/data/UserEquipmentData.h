#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/Saveable.h"
#include "game/data/tables/EquipmentData.h"

namespace Tavrin::Data {

/// One owned item. A `hero` of 0 or less means nobody wears it.
struct UserEquipmentItem {
  std::int32_t id = -1;  // catalogue id
  Rarity rarity = Rarity::COMMON;
  EquipmentType type = EquipmentType::WEAPON;
  WeaponType etype = WeaponType::ALL;  // a copy kept for display; every rule reads the catalogue
  std::int32_t level = 0;              // new items are given 1
  std::int32_t hero = 0;

  bool IsWorn() const { return hero > 0; }
  /// The catalogue damage of this copy: rarity row at this level + the entry's baseDmg.
  std::int32_t GetDamage(const EquipmentData& table) const { return table.getDamage(*this); }
  WeaponType GetWeaponType(const EquipmentData& table) const { return table.GetWeaponType(id); }
  const RarityStat& GetRarityStat(const EquipmentData& table) const { return table.GetRarityStat(rarity); }
  bool operator==(const UserEquipmentItem&) const = default;
};

/// What upgrading an item to the next level takes.
struct EquipmentUpgradeCost {
  std::int32_t scrolls = 0;  // -1 when the scroll list has no cost for the next level
  std::int32_t coins = 0;
};

/// The player's inventory, newest first.
struct UserEquipmentData : engine::Saveable<UserEquipmentData> {
  static constexpr std::string_view SAVE_KEY = "UserEquipmentData";
  // Items are made at level 1; rarity and kinds are members of their enumerations.
  static constexpr engine::StoredRange STORED_RANGES[] = {
      {"items[].level", 1, INT32_MAX, engine::OutOfRange::Clamp},
      {"items[].rarity", 0, static_cast<double>(Rarity::LEGENDARY)},
      {"items[].type", 0, static_cast<double>(EquipmentType::BRACETLET)},
      {"items[].etype", 0, static_cast<double>(WeaponType::GUN)},
  };
  std::vector<UserEquipmentItem> items;

  /// A new level-1 weapon of catalogue entry `id`, not worn, at the front. It is
  /// always a WEAPON whatever `type` says: only weapons exist in play.
  UserEquipmentItem& AddEquipment(std::int32_t id, EquipmentType type, Rarity rarity, bool saveNow,
                                  const EquipmentData& table);
  /// What becomes of a drawn item; each part is off unless asked for.
  struct DrawOptions {
    bool addToUser = false;  // put it first in the inventory
    bool saveNow = false;    // and write the inventory at once
  };
  /// A level-1 item of a catalogue entry of `type` picked uniformly at random.
  /// The catalogue must hold such an entry (throws std::out_of_range otherwise).
  std::pair<UserEquipmentItem, const EquipmentItem*> GetRandomEquipment(EquipmentType type, Rarity rarity,
                                                                        DrawOptions options,
                                                                        const EquipmentData& table);
  std::vector<UserEquipmentItem*> GetHeroEquipment(std::int32_t heroId);
  /// The bonus the hero's worn items add to its attack; 0 when it wears none.
  std::int32_t GetHeroEquipmentDamage(std::int32_t heroId, const EquipmentData& table) const;
  /// The first item of that id and rarity (worn by a hero when `equiped`), or nullptr.
  UserEquipmentItem* GetItem(std::int32_t id, Rarity rarity, bool equiped);

  /// Scrolls GetUpgradeScrollCost(L + 1) and coins of the rarity's GetUpgradeGoldCost(L).
  static EquipmentUpgradeCost GetUpgradeCost(const UserEquipmentItem& item, const EquipmentData& table);
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserEquipmentItem, id, rarity, type, etype, level, hero)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserEquipmentData, items)

}  // namespace Tavrin::Data
