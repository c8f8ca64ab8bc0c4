#include "game/ui/tutorial/HandCursor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "game/ui/look/CartoonLook.h"
#include "game/ui/tutorial/TutorialMasked.h"

namespace Tavrin::Tutorial {

namespace Look = UI::Look;

namespace {

constexpr engine::Vec2 HAND_SIZE{170, 170};
constexpr engine::Vec2 BUBBLE_SIZE{720, 190};
constexpr float MARGIN = 30;
constexpr float DRAG_REACH = 300;     // how far up the hand of a drag step slides from its control
constexpr double DRAG_SECONDS = 1.4;  // one slide, then it starts over

// The three poses fill the same parent, so switching between them never moves the hand.
engine::GameObject* HandPicture(engine::GameObject& parent, std::string name, const char* sprite) {
  engine::ui::RectTransform* rect = Look::Fill(parent, std::move(name));
  auto* image = rect->gameObject().AddComponent<engine::ui::Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  image->raycastTarget = false;
  return &rect->gameObject();
}

// Anchors the piece to the parent's bottom-left corner, so Follow can place it with a canvas
// position minus the origin of the area.
engine::ui::RectTransform* Corner(engine::GameObject& parent, std::string name, engine::Vec2 size) {
  engine::ui::RectTransform* rect = engine::ui::CreateUiObject(std::move(name), &parent);
  rect->SetAnchors({0, 0}, {0, 0});
  rect->sizeDelta = size;
  return rect;
}

}  // namespace

void HandCursor::BuildTemplate(engine::GameObject& root) {
  root.name = "HandCursor";
  root.SetActive(false);
  root.AddComponent<engine::ui::RectTransform>()->StretchToParent();
  Look::SortedCanvas(root, UI_ORDER);
  auto* cursor = root.AddComponent<HandCursor>();

  // A separate child, so that hiding it leaves the root active: LateUpdate keeps running and can
  // bring the visuals back when the target returns.
  engine::ui::RectTransform* visuals = engine::ui::CreateUiObject("Visuals", &root);
  visuals->StretchToParent();
  cursor->visuals_ = &visuals->gameObject();
  cursor->_tutMask = TutorialMasked::Build(visuals->gameObject());

  engine::ui::RectTransform* hand = Corner(visuals->gameObject(), "Hand", HAND_SIZE);
  // Being on the top edge, this pivot also lets Follow flip the hand vertically without moving the
  // fingertip.
  hand->pivot = {0.35f, 1};  // the fingertip
  cursor->_hand = hand;
  cursor->_handTap = HandPicture(hand->gameObject(), "HandTap", "hand_tap");
  cursor->_handIdle = HandPicture(hand->gameObject(), "HandIdle", "hand_idle");
  cursor->_handDrag = HandPicture(hand->gameObject(), "HandDrag", "hand_drag");

  engine::ui::RectTransform* bubble = Corner(visuals->gameObject(), "Bubble", BUBBLE_SIZE);
  Look::Panel(bubble->gameObject(), Look::CREAM, 44, 7)->raycastTarget = false;
  engine::ui::RectTransform* area = Look::Fill(bubble->gameObject(), "Text");
  area->sizeDelta = {-60, -30};
  engine::ui::Label* label = Look::Text(area->gameObject(), "Label", "", 46, Look::INK, false);
  label->autoSize = true;
  label->minFontSize = 28;
  cursor->_dialog = bubble;
  cursor->_txtDialog = label;
}

void HandCursor::Awake() {
  if (!_rect) _rect = gameObject().GetComponent<engine::ui::RectTransform>();
}

void HandCursor::ShowHand(const TutorialStep& step, engine::ui::RectTransform& target,
                          engine::ui::RectTransform* fitTarget) {
  auto show = [](const engine::Ref<engine::GameObject>& hand, bool on) {
    if (engine::GameObject* h = hand.Get()) h->SetActive(on);
  };
  type_ = step.type;
  show(_handTap, type_ != TutorialType::Hold && type_ != TutorialType::Drag);
  show(_handIdle, type_ == TutorialType::Hold);
  show(_handDrag, type_ == TutorialType::Drag);
  target_ = &target;
  fitTarget_ = fitTarget;
  ShowDialog(step.tutorialtext);
  gameObject().SetActive(true);
  if (TutorialMasked* mask = _tutMask.Get()) {
    // A drag leaves its control for the field, so nothing may cover the screen.
    if (type_ == TutorialType::Drag)
      mask->gameObject().SetActive(false);
    else
      mask->Show(target, fitTarget);
  }
  Follow();
}

void HandCursor::ShowDialog(std::string_view content) {
  // An empty term must hide the bubble, or the hint of the previous step would stay up.
  if (content.empty()) {
    HideDialog();
    return;
  }
  if (engine::ui::Label* label = _txtDialog.Get()) label->text = engine::Localization::Shared().Get(content);
  if (engine::ui::RectTransform* bubble = _dialog.Get()) bubble->gameObject().SetActive(true);
}

void HandCursor::HideDialog() {
  if (engine::ui::RectTransform* bubble = _dialog.Get()) bubble->gameObject().SetActive(false);
}

void HandCursor::Hide() {
  // Clearing the reference also makes Target() return null while nothing is shown.
  target_ = nullptr;
  fitTarget_ = nullptr;
  gameObject().SetActive(false);
}

void HandCursor::LateUpdate() { Follow(); }

void HandCursor::Follow() {
  engine::ui::RectTransform* target = target_.Get();
  engine::GameObject* visuals = visuals_.Get();
  if (!visuals) return;
  const bool onScreen = target && target->gameObject().activeInHierarchy();
  if (visuals->activeSelf() != onScreen) visuals->SetActive(onScreen);
  if (!onScreen) return;

  // The hole may be wider than the target (a field to hold a finger on): the hand and the words go by the target.
  engine::ui::RectTransform* fit = fitTarget_.Get();
  const engine::Rect aim = target->CanvasRect();
  const engine::Rect hole = fit ? fit->CanvasRect() : aim;
  if (TutorialMasked* mask = _tutMask.Get(); mask && mask->gameObject().activeSelf() && !(mask->Hole() == hole))
    mask->FitHole(hole);

  const engine::Rect area = _rect ? _rect->CanvasRect() : engine::Rect{};
  const engine::Vec2 centre = aim.Center();
  // On real time, so the hand moves on a paused game too: it taps at the target's centre, presses and stays
  // there for a hold, or slides up from the control towards the field for a drag.
  const double now = engine::Time::RealTime();
  float reach = 0, lift = 10 + std::abs(18 * static_cast<float>(std::sin(now * 6.0)));
  if (type_ == TutorialType::Hold) lift = 4 + 4 * static_cast<float>(std::sin(now * 3.0));
  if (type_ == TutorialType::Drag) {
    const float phase = static_cast<float>(std::fmod(now, DRAG_SECONDS) / DRAG_SECONDS);
    reach = DRAG_REACH * (1 - (1 - phase) * (1 - phase));
    lift = 10;
  }
  // Below the target when there is room, else above it, upside down (the tab bar's buttons).
  const bool fromAbove = type_ != TutorialType::Drag && centre.y - HAND_SIZE.y - 60 < area.y;
  const float side = fromAbove ? -1.0f : 1.0f;
  if (engine::ui::RectTransform* hand = _hand.Get()) {
    hand->transform().localScale = {1, side, 1};
    hand->anchoredPosition = {centre.x - area.x + 10, centre.y - area.y - side * lift + reach};
  }

  // The bubble goes above the target (and the whole slide of a drag) when it fits there, below the hand otherwise.
  // A hold's words go below the hand first, on the open field between the enemies and the wall.
  if (engine::ui::RectTransform* bubble = _dialog.Get()) {
    const float top = type_ == TutorialType::Drag ? std::max(aim.yMax(), centre.y + DRAG_REACH) : aim.yMax();
    const float above = top + MARGIN + BUBBLE_SIZE.y * 0.5f;
    const float below = aim.y - HAND_SIZE.y - MARGIN - BUBBLE_SIZE.y * 0.5f;
    const bool fitsAbove = above + BUBBLE_SIZE.y * 0.5f <= area.yMax() - 180;
    const bool fitsBelow = below - BUBBLE_SIZE.y * 0.5f >= area.y + MARGIN;
    const float y = type_ == TutorialType::Hold && fitsBelow ? below : fitsAbove ? above : below;
    const float halfWidth = BUBBLE_SIZE.x * 0.5f;
    const float x = std::clamp(centre.x, area.x + halfWidth + MARGIN, area.xMax() - halfWidth - MARGIN);
    bubble->anchoredPosition = {x - area.x, y - area.y};
  }
}

}  // namespace Tavrin::Tutorial
