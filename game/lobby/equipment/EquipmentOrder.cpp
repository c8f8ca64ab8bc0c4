/*
 * Sorts pointers into the caller's vector, not copies, so the result holds only until that vector
 * grows or shrinks.
 */
#include "game/lobby/equipment/EquipmentOrder.h"

#include <algorithm>

namespace Tavrin::UI::Lobby {

std::vector<Data::UserEquipmentItem*> SortForHero(std::vector<Data::UserEquipmentItem>& items,
                                                  std::optional<Data::WeaponType> heroType,
                                                  const Data::EquipmentData& table) {
  std::vector<Data::UserEquipmentItem*> order;
  order.reserve(items.size());
  for (Data::UserEquipmentItem& item : items) order.push_back(&item);
  // false sorts before true and the rarity is negated, so a matching weapon of rarity 1 (false,
  // -1) precedes another type's of rarity 4 (true, -4).
  auto key = [&](const Data::UserEquipmentItem* item) {
    const bool others = !IsSuitable(heroType, item->GetWeaponType(table));
    return std::pair{others, -static_cast<int>(item->rarity)};
  };
  std::stable_sort(order.begin(), order.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
  return order;
}

}  // namespace Tavrin::UI::Lobby
