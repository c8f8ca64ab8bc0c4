/*
 * Turns reward types, hero ids and chapter file names into the sprite names or resource paths that
 * screens draw. The names are plain fields of one shared object, made on the first call to Shared.
 * Where a reward has no picture the answer is _none, and a missing chapter picture gives the
 * default background, so callers need no error path.
 */
#include "game/ui/CommonSpriteHolder.h"

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "game/data/DataManager.h"

namespace Tavrin::UI {

using Data::RewardType;

CommonSpriteHolder& CommonSpriteHolder::Shared() {
  static CommonSpriteHolder holder;
  return holder;
}

std::string CommonSpriteHolder::GetRewardSprite(const Data::RewardItem& item) const {
  switch (item.type) {
    case RewardType::COIN: return _coin;
    case RewardType::GEM: return _gem;
    case RewardType::EXP: return _exp;
    case RewardType::SPIN_TICKET: return _spinTicket;
    case RewardType::BRONZE_KEY: return _bronzeKey;
    case RewardType::SILVER_KEY: return _silverKey;
    case RewardType::GOLD_KEY:
    // The surprise box has no icon of its own and shows the gold key.
    case RewardType::SUPRISE_BOX: return _goldKey;
    case RewardType::EPIC_KEY: return _epicKey;
    case RewardType::HERO: return GetCharacterAvatar(item.value);
    case RewardType::GOLDEN_CHEST: return _goldChest;
    case RewardType::EPIC_CHEST:
    case RewardType::EPIC_CHEST_X10: return _epicChest;
    case RewardType::WEAPON_SCROLL: return _weaponScroll;
    case RewardType::WEAPON: {
      // A missing data manager, equipment table or icon for this id ends in _none.
      const GamePlay::DataManager* data = GamePlay::DataManager::Current();
      const Data::EquipmentData* table = data ? data->equipmentBaseData : nullptr;
      const std::string* icon = table ? table->GetBaseItemImage(item.value) : nullptr;
      return icon ? *icon : _none;
    }
    case RewardType::HERO_SHARD: return _heroShard;
  }
  return _none;
}

// Id 7 gives "char_7_small"; whether such a sprite exists is not checked.
std::string CommonSpriteHolder::GetCharacterAvatar(int id) const { return fmt::format("char_{0}_small", id); }

std::string CommonSpriteHolder::GetChapterBG(std::string_view fileName) const {
  std::string path = "Sprites/" + std::string(fileName);
  if (fileName.empty() || !engine::Resources::Get().Exists(path)) return _defaultChapBG;
  return path;
}

}  // namespace Tavrin::UI
