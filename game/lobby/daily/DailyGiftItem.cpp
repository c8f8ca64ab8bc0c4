/*
 * Builds a small framed slot with an icon and an amount, and fills it from a reward. Create leaves
 * the slot inactive, and SetData turns it on once the picture and the text are in place.
 */
#include "game/lobby/daily/DailyGiftItem.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/ui/CommonSpriteHolder.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

namespace Look = UI::Look;

DailyGiftItem* DailyGiftItem::Create(engine::GameObject& parent, engine::Vec2 position) {
  engine::ui::RectTransform* root = Look::Node(parent, "DailyGiftItem", {0, 0.5f}, position, {170, 170});
  auto* item = root->gameObject().AddComponent<DailyGiftItem>();
  item->_imgBGFrame = Look::Panel(root->gameObject(), Look::SKY, 30, 6, false);
  item->_imgBGFrame->raycastTarget = false;
  engine::ui::RectTransform* icon = Look::Node(root->gameObject(), "Icon", {0.5f, 0.5f}, {0, 14}, {110, 110});
  auto* image = icon->gameObject().AddComponent<engine::ui::Image>();
  image->preserveAspect = true;
  // Neither the frame nor the icon takes raycasts, which leaves drags over a slot to the list
  // behind it.
  image->raycastTarget = false;
  item->_imgIcon = image;
  engine::ui::RectTransform* amount = Look::Node(root->gameObject(), "Amount", {0.5f, 0}, {0, 26}, {160, 56});
  item->_txtAmount = Look::Text(amount->gameObject(), "Value", "", 40, engine::Color::White(), true);
  root->gameObject().SetActive(false);
  return item;
}

// Turning the object on here also brings back a slot that its cell had hidden for want of a
// reward. A value of 50 reads "x50".
void DailyGiftItem::SetData(const Data::RewardItem& reward) {
  if (engine::ui::Image* icon = _imgIcon.Get()) {
    icon->sprite = CommonSpriteHolder::Shared().GetRewardSprite(reward);
    icon->preserveAspect = true;
  }
  if (engine::ui::Label* amount = _txtAmount.Get()) amount->text = fmt::format("x{0}", reward.value);
  gameObject().SetActive(true);
}

}  // namespace Tavrin::UI::Lobby
