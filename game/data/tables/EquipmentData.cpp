/*
 * Finds equipment rows by linear search and derives item damage and scroll costs from them.
 * Catalogue lookups go through GetBaseItem and rarity lookups through EquipmentBaseStat::Find, so
 * the first of several rows with the same key wins. Pointers to found rows point into the table's
 * vectors and hold only until those change.
 */
#include "game/data/tables/EquipmentData.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/localization/Localization.h"
#include "game/common/Terms.h"

namespace Tavrin::Data {

std::string RarityStat::GetName() const {
  if (!IsRarity(static_cast<std::int32_t>(rarity))) return "Unknown";
  return engine::Localization::Shared().Get(RarityName(rarity));
}

std::string RarityStat::ItemName(std::string_view item) const {
  return UI::TermFormat("RARITY_ITEM_NAME", fmt::arg("rarity", GetName()), fmt::arg("name", item));
}

const RarityStat* EquipmentBaseStat::Find(Rarity rarity) const {
  const auto it = std::find_if(stats.begin(), stats.end(), [&](const RarityStat& row) { return row.rarity == rarity; });
  return it == stats.end() ? nullptr : &*it;
}

std::int32_t EquipmentBaseStat::getMaxLevel(Rarity rarity) const {
  const RarityStat* row = Find(rarity);
  return row ? row->maxLevel : 0;
}

const EquipmentItem* EquipmentData::GetBaseItem(std::int32_t id) const {
  const auto it = std::find_if(items.begin(), items.end(), [&](const EquipmentItem& item) { return item.id == id; });
  return it == items.end() ? nullptr : &*it;
}

const std::string* EquipmentData::GetBaseItemImage(std::int32_t id) const {
  const EquipmentItem* item = GetBaseItem(id);
  return item ? &item->icon : nullptr;
}

WeaponType EquipmentData::GetWeaponType(std::int32_t id) const {
  const EquipmentItem* item = GetBaseItem(id);
  return item ? item->weaponType : WeaponType::ALL;
}

const RarityStat& EquipmentData::GetRarityStat(Rarity rarity) const {
  if (const RarityStat* row = baseStat.Find(rarity)) return *row;
  throw std::out_of_range(fmt::format("No stat row for rarity {0}", RarityName(rarity)));
}

const RarityStat& EquipmentData::GetBaseStat(Rarity rarity) const {
  // Static, so the returned reference outlives the call; its rarity reads COMMON whatever was
  // asked for.
  static const RarityStat ZERO{.Color = engine::Color::Clear()};
  if (items.empty()) return ZERO;
  const RarityStat* row = baseStat.Find(rarity);
  return row ? *row : ZERO;
}

std::int32_t EquipmentData::getDamage(std::int32_t id, Rarity rarity, std::int32_t level) const {
  const EquipmentItem* item = GetBaseItem(id);
  // Returns before the rarity lookup, so a missing stat row throws only for an id in the
  // catalogue. With baseStat 10, bonusStatPerLevel 3 and baseDmg 5, level 2 gives 10 + 2 * 3 + 5 =
  // 21.
  if (!item) return 0;
  return GetRarityStat(rarity).getDamage(level) + item->baseDmg;
}

std::int32_t EquipmentData::GetUpgradeScrollCost(std::int32_t level) const {
  // With three costs, level 3 reads scrollCosts[2], while levels 0 and 4 give -1, which is no
  // price.
  if (level < 1 || level > static_cast<std::int32_t>(scrollCosts.size())) return -1;
  return scrollCosts[static_cast<std::size_t>(level - 1)];
}

}  // namespace Tavrin::Data
