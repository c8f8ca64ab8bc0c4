/*
 * Runs two independent animations on a tab button: the press scale on Target(), and the selected
 * look on the icon, caption and highlight. The pointer handlers drive the first, with isDown tying
 * a release to its press. The second belongs to setState, which the Tabbar calls once it has
 * accepted the choice. The lock look is applied from Start, so isLocked has to be set by then.
 */
#include "game/lobby/shell/TabbarButtonBase.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/lobby/shell/TutorialState.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"

namespace Tavrin::Game {

using engine::Ease;
using UI::ButtonAnimationtype;

namespace {

// No materials here: a locked tab is drawn through a grey tint instead.
constexpr engine::Color LOCKED_TINT{150, 150, 160, 255};

constexpr float SELECTED_ICON_SCALE = 1.3f;
constexpr float SELECTED_ICON_LIFT = 50;

}  // namespace

bool TabbarButtonBase::CanClick() const {
  if (!IsInteractable() || isLocked) return false;
  // A button without checkTutorial never waits for the tutorial. With it, presses are refused
  // until the tutorial is complete, unless isInTutorial lets this button through.
  return !checkTutorial || UI::Lobby::IsAllTutorialCompleted() || isInTutorial;
}

void TabbarButtonBase::Awake() {
  ButtonBase::Awake();
  // The bar plays the click itself, and only when the selection changes.
  playAudioOnClick = false;
}

void TabbarButtonBase::Start() {
  ButtonBase::Start();
  ShowLockLook();
}

void TabbarButtonBase::ShowLockLook() {
  if (engine::GameObject* lock = _lock.Get()) lock->SetActive(isLocked);
  const engine::Color tint = isLocked ? LOCKED_TINT : engine::Color::White();
  if (engine::ui::Image* background = img.Get()) background->stateColor = tint;
  if (engine::ui::RectTransform* iconRect = icon.Get())
    if (auto* picture = iconRect->gameObject().GetComponent<engine::ui::Image>()) picture->stateColor = tint;
}

void TabbarButtonBase::setState(bool selected) {
  // isSelected starts as false, so a first call with false leaves the button as it was built.
  if (selected == isSelected) return;
  isSelected = selected;
  // A quick second change must not be undone by the first one's end.
  if (engine::ui::RectTransform* iconRect = icon.Get()) {
    // The icon carries tweens under two targets, the move on its rect and the scale on its
    // transform, so both have to be stopped.
    engine::Tweens::Kill(iconRect);
    engine::DOKill(iconRect->transform());
    engine::DOScale(iconRect->transform(), selected ? SELECTED_ICON_SCALE : 1.0f, 0.2f);
    // The x place is kept; y goes to 50 when selected and back to 0, which makes 0 the resting
    // height of the icon.
    const engine::Vec2 at{iconRect->anchoredPosition.x, selected ? SELECTED_ICON_LIFT : 0.0f};
    engine::ui::DOAnchorPos(*iconRect, at, 0.2f);
  }
  if (engine::ui::Label* caption = mainText.Get()) {
    engine::Tweens::Kill(caption);
    // The caption has to be active before it fades in, or the fade would not be seen. When fading
    // out it stays active until the tween completes.
    if (selected) caption->gameObject().SetActive(true);
    engine::ui::DOFade(*caption, selected ? 1.0f : 0.0f, 0.1f).OnComplete([this, selected] {
      if (engine::ui::Label* label = mainText.Get()) label->gameObject().SetActive(selected);
    });
  }
  if (engine::ui::Image* background = img.Get()) {
    engine::Tweens::Kill(background);
    engine::ui::DOFade(*background, selected ? 1.0f : 0.0f, 0.1f);
  }
}

void TabbarButtonBase::OnPointerDown(engine::ui::PointerEventData& data) {
  // Tested ahead of CanClick, which also refuses a locked tab but would do so without a message or
  // sound.
  if (isLocked) {
    UI::UIManager::Instance()->ShowLocalizationMessage(UI::MessageType::DEFAULT, "UNLOCK_FEATURE_CHAPTER");
    UI::UiSounds::Play(&Audio::AudioController::ClickErrorButton);
    return;
  }
  if (!CanClick()) return;
  engine::ui::Button::OnPointerDown(data);
  isDown = true;
  engine::Transform& t = Target();
  engine::DOKill(t);
  engine::DOScale(t, PRESSED_SCALE, 0.1f).SetEase(Ease::OutCubic).SetUpdate(true);
}

void TabbarButtonBase::OnPointerUp(engine::ui::PointerEventData& data) {
  engine::ui::Button::OnPointerUp(data);
  Unpress();
}

void TabbarButtonBase::OnPointerExit(engine::ui::PointerEventData& data) {
  engine::ui::Button::OnPointerExit(data);
  Unpress();
}

void TabbarButtonBase::Unpress() {
  // A pointer that only passes over the button has no press to undo. After a press, whichever of
  // up and exit comes first clears isDown, and the other one then does nothing.
  if (!CanClick() || isLocked || !isDown) return;
  isDown = false;
  engine::Transform& t = Target();
  engine::DOKill(t);
  // Each type returns the scale to 1, None included; they differ in the easing, and Elastic takes
  // 0.4 seconds where the others take 0.25.
  switch (buttonAnimType) {
    case ButtonAnimationtype::None: engine::DOScale(t, 1.0f, 0.25f).SetEase(Ease::OutCubic).SetUpdate(true); break;
    case ButtonAnimationtype::Back: engine::DOScale(t, 1.0f, 0.25f).SetEase(Ease::OutBack).SetUpdate(true); break;
    case ButtonAnimationtype::Elastic: engine::DOScale(t, 1.0f, 0.4f).SetEase(Ease::OutElastic).SetUpdate(true); break;
  }
}

}  // namespace Tavrin::Game
