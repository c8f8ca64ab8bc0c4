#pragma once
#include <optional>
#include <vector>

#include "game/data/UserEquipmentData.h"

namespace Tavrin::UI::Lobby {

/// The weapons as the list shows them to a hero who wears `heroType`: first
/// those of that type, then the others, each group rarest first; equal ones
/// keep their stored order. Without a hero, by rarity alone.
std::vector<Data::UserEquipmentItem*> SortForHero(std::vector<Data::UserEquipmentItem>& items,
                                                  std::optional<Data::WeaponType> heroType,
                                                  const Data::EquipmentData& table);

/// Whether a hero who wears `heroType` can use a weapon of `weaponType` in the
/// list (a hero of type ALL matches only weapons of type ALL here).
inline bool IsSuitable(std::optional<Data::WeaponType> heroType, Data::WeaponType weaponType) {
  return heroType && *heroType == weaponType;
}

}  // namespace Tavrin::UI::Lobby
