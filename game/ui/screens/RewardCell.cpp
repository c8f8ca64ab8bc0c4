/*
 * Builds a reward tile, fills it from a RewardItem and can later add a bonus to it. Create makes
 * the nodes and keeps references to the parts that change. SetData writes the icon and amount,
 * clears an earlier bonus and can grant the reward. DoMultiple works from the item SetData stored,
 * so it has to come afterwards; it changes only the display and grants nothing.
 */
#include "game/ui/screens/RewardCell.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/data/DataManager.h"
#include "game/ui/CommonSpriteHolder.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI {

// Indices run from 0 to 7, within REWARD_CELL_KINDS, so a new slot needs that constant raised too.
std::optional<std::size_t> RewardCellSlot(Data::RewardType type) {
  using Data::RewardType;
  switch (type) {
    case RewardType::GEM: return 0;
    case RewardType::COIN: return 1;
    case RewardType::EXP: return 2;
    case RewardType::GOLD_KEY:
    case RewardType::EPIC_KEY: return 3;
    case RewardType::HERO: return 4;
    case RewardType::SPIN_TICKET: return 5;
    case RewardType::WEAPON: return 6;
    case RewardType::WEAPON_SCROLL: return 7;
    default: return std::nullopt;
  }
}

using Data::RewardType;

RewardCell* RewardCell::Create(engine::GameObject& parent, engine::Vec2 size) {
  engine::ui::RectTransform* root = Look::Node(parent, "RewardCell", {0.5f, 0.5f}, {}, size);
  Look::Panel(root->gameObject(), Look::SKY, 30, 6)->raycastTarget = false;
  Look::Shine(root->gameObject(), 24, 0.35f);
  auto* cell = root->gameObject().AddComponent<RewardCell>();

  // Offsets and sizes follow the cell: at the default 200 by 230 the icon's offset is -92 and its
  // box is 144 by 128.8.
  engine::ui::RectTransform* icon =
      Look::Node(root->gameObject(), "Icon", {0.5f, 1}, {0, -size.y * 0.4f}, {size.x * 0.72f, size.y * 0.56f});
  auto* image = icon->gameObject().AddComponent<engine::ui::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  cell->_imgIcon = image;

  engine::ui::RectTransform* amount =
      Look::Node(root->gameObject(), "Amount", {0.5f, 0}, {0, size.y * 0.17f}, {size.x - 16, size.y * 0.3f});
  cell->_txtValue = Look::Text(amount->gameObject(), "Value", "", size.y * 0.22f, engine::Color::White(), true);

  engine::ui::RectTransform* badge = Look::Node(root->gameObject(), "Bonus", {1, 1}, {-18, -6}, {size.x * 0.62f, 60});
  Look::Panel(badge->gameObject(), Look::RED, 28, 5, false)->raycastTarget = false;
  cell->_txtValueBonus = Look::Text(badge->gameObject(), "Value", "", 34, engine::Color::White(), true);
  cell->_bonusBadge = &badge->gameObject();
  badge->gameObject().SetActive(false);
  return cell;
}

void RewardCell::SetData(const Data::RewardItem& item, float multiple, bool saveToData) {
  _item = item;
  isNull = false;
  // The reset reaches the grant below as well as the text: 3 spin tickets at a multiple of 2 show
  // 3 and are collected with 1.
  if (item.type != RewardType::COIN && item.type != RewardType::GEM && item.type != RewardType::EXP) multiple = 1;
  if (engine::ui::Label* value = _txtValue.Get()) {
    // A hero or a weapon reward carries the item's id in its value: that is no amount to show.
    const bool valueIsAnId = item.type == RewardType::HERO || item.type == RewardType::WEAPON;
    value->text =
        valueIsAnId ? "x1" : std::to_string(engine::SaturatingCast<int>(multiple * static_cast<float>(item.value)));
    value->SetEnabled(true);
  }
  if (engine::ui::Image* icon = _imgIcon.Get()) {
    icon->sprite = CommonSpriteHolder::Shared().GetRewardSprite(item);
    icon->preserveAspect = true;
  }
  // A reused cell may still carry the badge of its last reward.
  if (engine::GameObject* badge = _bonusBadge.Get()) badge->SetActive(false);
  if (engine::ui::Label* bonus = _txtValueBonus.Get()) bonus->SetEnabled(false);
  if (saveToData) {
    // The item goes in with its value unmultiplied, and the factor separately.
    if (GamePlay::DataManager* data = GamePlay::DataManager::Current())
      data->CollectReward(item, multiple);
    else
      engine::Log::Warning("RewardCell: no DataManager, the reward {0} x{1} is not saved",
                           Data::RewardTypeName(item.type), item.value);
  }
  // Brings back a cell that SetNull or a shorter reward list has hidden.
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

// The item and texts stay as they were; the next SetData clears the flag and shows the cell again.
void RewardCell::SetNull() {
  isNull = true;
  gameObject().SetActive(false);
}

void RewardCell::DoMultiple(int multiple) {
  if (engine::GameObject* badge = _bonusBadge.Get()) badge->SetActive(true);
  if (engine::ui::Label* bonus = _txtValueBonus.Get()) {
    // The badge holds only the extra part: a value of 50 taken 2 times gives +50, and taken 3
    // times +100.
    bonus->text = fmt::format("+{0}", _item.value * (multiple - 1));
    bonus->SetEnabled(true);
  }
  engine::ui::Label* value = _txtValue.Get();
  if (!value) return;
  // Back to the plain value, since SetData may have written a multiplied one and the bonus would
  // then be counted twice.
  value->text = std::to_string(_item.value);
  engine::Transform& t = value->transform();
  // An interrupted bounce leaves a scale in between; the new one starts there and still ends at 1.
  engine::DOKill(t);
  engine::Sequence bounce = engine::Tweens::NewSequence();
  bounce.Append(engine::DOScale(t, engine::Vec3{1.5f, 1.5f, 1}, 0.2f).SetEase(engine::Ease::InOutExpo))
      .Append(engine::DOScale(t, 1.0f, 0.2f).SetEase(engine::Ease::Linear));
  // The target ties the sequence to this transform, so the kill above can find it on the next
  // call.
  bounce.SetTarget(&t).SetUpdate(true);
}

}  // namespace Tavrin::UI
