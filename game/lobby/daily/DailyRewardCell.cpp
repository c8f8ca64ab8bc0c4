/*
 * Builds a calendar day's card and shows its reward and state on it. The card starts without texts
 * or a reward picture: the owner sets day and reward and calls Initialize, then sets state and
 * calls Refresh whenever it changes. The glow and the tick are separate objects switched on and
 * off, while the background and icon are tinted.
 */
#include "game/lobby/daily/DailyRewardCell.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

namespace Look = UI::Look;
using engine::Color;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

// The pictures here keep their proportions inside the given size and take no raycasts, so a card
// does not catch presses meant for something else.
engine::ui::Image* Picture(engine::GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  RectTransform* rt = Look::Node(parent, name, anchor, position, size);
  auto* image = rt->gameObject().AddComponent<engine::ui::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

}  // namespace

DailyRewardCell* DailyRewardCell::Create(engine::GameObject& parent, Vec2 position, Vec2 size, bool wide) {
  RectTransform* root = Look::Node(parent, "DailyRewardCell", {0.5f, 1}, position, size);
  auto* cell = root->gameObject().AddComponent<DailyRewardCell>();
  engine::GameObject& g = root->gameObject();

  // The glow of the day to claim sits behind the card and pulses.
  RectTransform* focus = Look::Node(g, "Focus", {0.5f, 0.5f}, {}, {size.x + 34, size.y + 34});
  // The glow is 34 larger than the cell each way, so a centred card leaves a rim of 17 showing on
  // every side.
  Look::Panel(focus->gameObject(), {{255, 240, 120, 255}, {255, 170, 40, 255}}, 50, 0, false)->raycastTarget = false;
  // Each half of the pulse takes 0.5 seconds, so growing to 1.04 and shrinking back takes one
  // second; -1 loops repeat it without end.
  engine::DOScale(focus->transform(), 1.04f, 0.5f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(true)
      .SetStepRate(Look::IDLE_STEPS_PER_SECOND);
  cell->_focus = &focus->gameObject();

  RectTransform* card = Look::Fill(g, "Card");
  cell->_imgBG = Look::Panel(card->gameObject(), wide ? Look::CREAM : Look::SKY, 40, 7);
  cell->_imgBG->raycastTarget = false;
  Look::Shine(card->gameObject(), 30, 0.3f);

  // The band is 28 narrower than the card, which leaves 14 free at either side.
  RectTransform* band = Look::Node(card->gameObject(), "DayBand", {0.5f, 1}, {0, -38}, {size.x - 28, 62});
  Look::Panel(band->gameObject(), wide ? Look::PURPLE : Look::BLUE, 26, 5, false)->raycastTarget = false;
  cell->_txtDay = Look::Text(band->gameObject(), "Day", "", 40, Color::White(), true);

  if (wide) {
    // The last day is the run's big prize: its picture sits on a golden disc.
    RectTransform* disc = Look::Node(card->gameObject(), "Disc", {0.5f, 0.5f}, {-150, -30}, {200, 200});
    Look::Panel(disc->gameObject(), {{255, 244, 190, 255}, {255, 196, 80, 255}}, 100, 5, false)->raycastTarget = false;
    cell->_imgIcon = Picture(card->gameObject(), "Icon", {0.5f, 0.5f}, {-150, -30}, {160, 160});
    RectTransform* amount = Look::Node(card->gameObject(), "Amount", {0.5f, 0.5f}, {130, -30}, {360, 130});
    cell->_txtAmount = Look::Text(amount->gameObject(), "Value", "", 96, Color::White(), true);
  } else {
    // The picture's square follows the card's width: a card 200 wide gets one of 120. The wide
    // card uses fixed sizes instead, since its picture and amount stand side by side.
    cell->_imgIcon = Picture(card->gameObject(), "Icon", {0.5f, 0.5f}, {0, -2}, {size.x * 0.6f, size.x * 0.6f});
    RectTransform* amount = Look::Node(card->gameObject(), "Amount", {0.5f, 0}, {0, 46}, {size.x - 20, 70});
    cell->_txtAmount = Look::Text(amount->gameObject(), "Value", "", 54, Color::White(), true);
  }

  // Claimed: the card greys and a big tick covers it.
  RectTransform* check = Look::Node(g, "Check", {0.5f, 0.5f}, {0, -10}, {150, 150});
  // A corner radius of 75 on a 150 square makes the panel round, as the radius of 100 does for the
  // 200 disc.
  Look::Panel(check->gameObject(), Look::GREEN, 75, 7)->raycastTarget = false;
  Picture(check->gameObject(), "Tick", {0.5f, 0.5f}, {}, {110, 110})->sprite = "check";
  cell->_imgCheck = &check->gameObject();
  return cell;
}

// Reads day and reward, so both must be set before the call. The state is not drawn here; that
// takes a Refresh.
void DailyRewardCell::Initialize() {
  if (engine::ui::Label* label = _txtDay.Get())
    label->text = engine::Localization::Shared().Get("DAY") + " " + std::to_string(day);
  if (engine::ui::Label* amount = _txtAmount.Get()) amount->text = std::to_string(reward.reward);
  if (engine::ui::Image* icon = _imgIcon.Get()) {
    icon->sprite = reward.sprite;
    icon->preserveAspect = true;  // the picture at its own proportions
  }
  gameObject().SetActive(true);
}

void DailyRewardCell::Refresh() {
  // The tick and the glow exclude each other, and a day not yet reached shows neither.
  if (engine::GameObject* check = _imgCheck.Get()) check->SetActive(state == CLAIMED);
  if (engine::GameObject* focus = _focus.Get()) focus->SetActive(state == AVAILABLE);
  // Available and unavailable are both white by default, so the glow tells them apart; only a
  // claimed card darkens.
  if (engine::ui::Image* bg = _imgBG.Get())
    bg->color = state == AVAILABLE ? _colorAvailable : state == CLAIMED ? _colorClaimed : _colorUnavailable;
  if (engine::ui::Image* icon = _imgIcon.Get()) icon->color = state == CLAIMED ? _colorClaimed : Color::White();
}

}  // namespace Tavrin::UI::Lobby
