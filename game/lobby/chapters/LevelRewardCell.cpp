/*
 * Builds a small framed icon with an amount beneath it and fills it from one reward; Create makes
 * the nodes and SetData may then be called any number of times.
 */
#include "game/lobby/chapters/LevelRewardCell.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/ui/CommonSpriteHolder.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

LevelRewardCell* LevelRewardCell::Create(engine::GameObject& parent) {
  engine::ui::RectTransform* root = Look::Node(parent, "Reward", {0.5f, 0.5f}, {}, {108, 108});
  // Neither the frame nor the icon takes raycasts, so presses pass to the level cell behind.
  Look::Panel(root->gameObject(), Look::SKY, 24, 5, false)->raycastTarget = false;
  auto* cell = root->gameObject().AddComponent<LevelRewardCell>();
  engine::ui::RectTransform* icon = Look::Node(root->gameObject(), "Icon", {0.5f, 0.5f}, {0, 10}, {76, 76});
  auto* image = icon->gameObject().AddComponent<engine::ui::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  cell->_imgIcon = image;
  engine::ui::RectTransform* value = Look::Node(root->gameObject(), "Value", {0.5f, 0}, {0, 12}, {108, 40});
  cell->_txtValue = Look::Text(value->gameObject(), "Text", "", 32, engine::Color::White(), true);
  return cell;
}

void LevelRewardCell::SetData(const Data::RewardItem& reward) {
  if (engine::ui::Image* icon = _imgIcon.Get()) {
    icon->sprite = CommonSpriteHolder::Shared().GetRewardSprite(reward);
    icon->preserveAspect = true;
  }
  if (engine::ui::Label* value = _txtValue.Get()) {
    value->text = std::to_string(reward.value);
    // Set both ways, so a cell that showed a hero gets its amount back with the next reward.
    value->gameObject().SetActive(reward.type != Data::RewardType::HERO);
  }
  // LevelCell keeps unused places hidden, so filling one must also show it.
  gameObject().SetActive(true);
}

}  // namespace Tavrin::UI::Lobby
