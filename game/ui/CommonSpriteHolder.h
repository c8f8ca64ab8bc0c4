#pragma once
#include <string>
#include <string_view>

#include "game/data/RewardItem.h"

namespace Tavrin::UI {

/// The shared pictures of the game by sprite name (Sprites/sprites.json):
/// reward icons, hero avatars, chapter art. Screens ask here instead of
/// spelling sprite names themselves.
class CommonSpriteHolder {
 public:
  static CommonSpriteHolder& Shared();

  std::string _none;  // no picture: the image shows its plain shape
  std::string _coin = "coin", _gem = "gem", _exp = "exp", _spinTicket = "spin_ticket";
  std::string _bronzeKey = "key_bronze", _silverKey = "key_silver", _goldKey = "key_gold", _epicKey = "key_epic";
  std::string _goldChest = "chest_gold", _epicChest = "chest_epic";
  std::string _weaponScroll = "weapon_scroll", _heroShard = "hero_shard";
  std::string _defaultChapBG = "Chapter1";

  /// The icon of a reward by its type (a hero's avatar, a weapon's own icon).
  std::string GetRewardSprite(const Data::RewardItem& item) const;
  /// "char_{0}_small" for the hero id.
  std::string GetCharacterAvatar(int id) const;
  std::string GetChapterIcon(std::string_view fileName) const { return std::string(fileName); }
  /// The picture resource "Sprites/" + fileName; the default background when there is none.
  std::string GetChapterBG(std::string_view fileName) const;
};

}  // namespace Tavrin::UI
