/*
 * Manages the player's inventory: adds items, draws random ones, finds what a hero wears and
 * prices upgrades. An owned item holds its id, rarity, level and wearer, while damage and costs
 * are looked up in the catalogue table passed in. New items go to the front, so searches meet the
 * newest first.
 */
#include "game/data/UserEquipmentData.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/util/Random.h"
#include "game/data/DataErrors.h"

namespace Tavrin::Data {

UserEquipmentItem& UserEquipmentData::AddEquipment(std::int32_t id, EquipmentType /*type*/, Rarity rarity, bool saveNow,
                                                   const EquipmentData& table) {
  UserEquipmentItem item;
  item.id = id;
  item.rarity = rarity;
  item.type = EquipmentType::WEAPON;
  item.etype = table.GetWeaponType(id);
  item.level = 1;
  item.hero = -1;
  // Inserting at the front shifts the other items, so pointers and references taken earlier no
  // longer lead to the same item. The reference returned below holds until the next such change.
  items.insert(items.begin(), item);
  if (saveNow) Save();
  return items.front();
}

std::pair<UserEquipmentItem, const EquipmentItem*> UserEquipmentData::GetRandomEquipment(EquipmentType type,
                                                                                         Rarity rarity,
                                                                                         DrawOptions options,
                                                                                         const EquipmentData& table) {
  std::vector<const EquipmentItem*> candidates;
  for (const EquipmentItem& entry : table.items)
    if (entry.type == type) candidates.push_back(&entry);
  // An empty list would leave no valid index to draw.
  if (candidates.empty())
    ThrowOutOfRange(fmt::format("no equipment of type {0} in the catalogue", EquipmentTypeName(type)));
  // Range leaves out its upper bound: three candidates give index 0, 1 or 2.
  const EquipmentItem* entry =
      candidates[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(candidates.size())))];
  UserEquipmentItem item;
  item.id = entry->id;
  item.rarity = rarity;
  item.level = 1;
  item.hero = -1;
  if (options.addToUser) items.insert(items.begin(), item);
  if (options.saveNow) Save();
  // The item is a copy, so changing it does not touch the inventory; the entry pointer leads into
  // the caller's table and lasts as long as its items stay put.
  return {item, entry};
}

std::vector<UserEquipmentItem*> UserEquipmentData::GetHeroEquipment(std::int32_t heroId) {
  std::vector<UserEquipmentItem*> worn;
  if (heroId <= 0) return worn;  // an item not worn belongs to nobody
  for (UserEquipmentItem& item : items)
    if (item.hero == heroId) worn.push_back(&item);
  return worn;
}

std::int32_t UserEquipmentData::GetHeroEquipmentDamage(std::int32_t heroId, const EquipmentData& table) const {
  std::int32_t total = 0;
  // New items carry hero -1, so without this check a heroId of -1 would add up unworn items.
  if (heroId <= 0) return total;
  for (const UserEquipmentItem& item : items)
    if (item.hero == heroId) total += item.GetDamage(table);
  return total;
}

UserEquipmentItem* UserEquipmentData::GetItem(std::int32_t id, Rarity rarity, bool equiped) {
  auto it = std::find_if(items.begin(), items.end(), [&](const UserEquipmentItem& item) {
    // With `equiped` false, worn and unworn copies both match.
    return item.id == id && item.rarity == rarity && (!equiped || item.IsWorn());
  });
  return it == items.end() ? nullptr : &*it;
}

EquipmentUpgradeCost UserEquipmentData::GetUpgradeCost(const UserEquipmentItem& item, const EquipmentData& table) {
  // The two lookups use different levels: an item at level 4 takes the scroll cost listed for 5
  // and the gold cost listed for 4.
  return {table.GetUpgradeScrollCost(item.level + 1), table.GetRarityStat(item.rarity).GetUpgradeGoldCost(item.level)};
}

}  // namespace Tavrin::Data
