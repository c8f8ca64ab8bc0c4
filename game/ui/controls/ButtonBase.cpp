/*
 * Adds press scaling, a long press, a click sound and the tutorial lock to the standard button.
 * CanClick gates presses, releases and clicks alike. A press sets isDown and isHolding, Update
 * adds up the held time, and Release clears both flags and springs the scale back. ShowTutHand
 * opens the lock for one button by setting isInTutorial; the next accepted click with a tutorial
 * present clears it and reports the step done.
 */
#include "game/ui/controls/ButtonBase.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/ui/ScreenLinks.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"
#include "game/ui/controls/UIBadge.h"
#include "game/ui/tutorial/HandCursor.h"
#include "game/ui/tutorial/TutorialData.h"

namespace Tavrin::UI {

using engine::ui::PointerEventData;

// The fallback lookup serves a call that comes before Awake has filled _rectTransform. Without a
// rectangle the step changes nothing: the lock stays as it was and time is not paused.
void ButtonBase::ShowTutHand(const Tutorial::TutorialStep& step) {
  engine::ui::RectTransform* rect =
      _rectTransform ? _rectTransform.Get() : gameObject().GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  tutorialHand = UIManager::Instance()->SpawnTutorialHand(*rect);
  if (Tutorial::HandCursor* hand = tutorialHand.Get()) hand->ShowHand(step, *rect, _fitTutMask.Get());
  isInTutorial = true;
  if (step.pauseGame) engine::Time::SetTimeScale(0);
}

// Start also skips its tutorial check for these buttons if this runs before it.
void LeaveOutOfTutorialLock(engine::GameObject& root) {
  std::vector<ButtonBase*> buttons;
  root.GetComponentsInChildren(buttons, true);
  for (ButtonBase* button : buttons) button->checkTutorial = false;
}

void ButtonBase::SetTitle(std::string_view title) {
  if (engine::ui::Label* label = txtTitle.Get()) label->text = std::string(title);
}

void ButtonBase::ShowBadge(int count) {
  if (UIBadge* badge = _badge.Get()) badge->Show(count);
}

void ButtonBase::AddBadge(int count) {
  if (UIBadge* badge = _badge.Get()) badge->AddBadge(count);
}

bool ButtonBase::CanClick() const {
  const ITutorialHook* tutorial = ITutorialHook::Current();
  if (!checkTutorial || !tutorial || tutorial->IsAllTutorialCompleted()) return IsInteractable();
  return IsInteractable() && isInTutorial;
}

void ButtonBase::Awake() {
  if (!target) target = &gameObject();
  if (!_rectTransform) _rectTransform = gameObject().GetComponent<engine::ui::RectTransform>();
}

void ButtonBase::Start() {
  ITutorialHook* tutorial = ITutorialHook::Current();
  if (!tutorial) return;
  _isTutorialDone = tutorial->IsAllTutorialCompleted();
  if (!_isTutorialDone && checkTutorial && !tutorialKey.empty()) tutorial->CheckButtonTutorial(tutorialKey, *this);
}

void ButtonBase::Update() {
  Button::Update();
  if (!usingHolding || !isHolding) return;
  // Real time, so a long press works on a paused screen too.
  _countHoldTimeTemp += engine::Time::UnscaledDeltaTime();
  if (_countHoldTimeTemp < activeHoldDuration) return;
  // Ending the hold here makes the event fire once per press. Release leaves the timer alone, so
  // with a 3 second limit a 2 second press followed by a 1 second press fires.
  isHolding = false;
  _countHoldTimeTemp = 0;
  holdEvent.Invoke();
}

engine::Transform& ButtonBase::Target() const {
  engine::GameObject* t = target.Get();
  return t ? t->transform() : gameObject().transform();
}

void ButtonBase::OnPointerDown(PointerEventData& data) {
  if (!CanClick()) return;
  Button::OnPointerDown(data);
  isDown = true;
  isHolding = true;
  if (buttonAnimType == ButtonAnimationtype::None) return;
  engine::Transform& t = Target();
  // Stops a spring still running from an earlier release, which would otherwise work against the
  // press tween.
  engine::DOKill(t);
  engine::DOScale(t, PRESSED_SCALE, 0.1f).SetEase(engine::Ease::OutCubic).SetUpdate(true);
}

void ButtonBase::OnPointerUp(PointerEventData& data) {
  Button::OnPointerUp(data);
  Release();
}

void ButtonBase::OnPointerExit(PointerEventData& data) {
  Button::OnPointerExit(data);
  Release();
}

void ButtonBase::Release() {
  // Pointer up and pointer exit both come here; once one has ended the press, the other finds
  // isDown false and does not restart the spring.
  if (!isDown || !CanClick()) return;
  isDown = false;
  isHolding = false;
  if (buttonAnimType == ButtonAnimationtype::None) return;
  engine::Transform& t = Target();
  engine::DOKill(t);
  const bool elastic = buttonAnimType == ButtonAnimationtype::Elastic;
  engine::DOScale(t, 1.0f, elastic ? 0.4f : 0.25f)
      .SetEase(elastic ? engine::Ease::OutElastic : engine::Ease::OutBack)
      .SetUpdate(true);
}

void ButtonBase::OnPointerClick(PointerEventData& data) {
  if (!CanClick()) return;
  Button::OnPointerClick(data);
  // Without a tutorial manager (the start scene) buttons click silently.
  ITutorialHook* tutorial = ITutorialHook::Current();
  if (!tutorial) return;
  if (isInTutorial) {
    // Cleared before the report, so that a ShowTutHand on this button during OnCurTutorialDone
    // keeps its new flag and hand. The hand is hidden only while it still points here.
    isInTutorial = false;
    // The hand goes with the finished step; the next tap step brings it back.
    if (Tutorial::HandCursor* hand = tutorialHand.Get(); hand && hand->Target() == _rectTransform.Get()) hand->Hide();
    tutorial->OnCurTutorialDone(tutorialKey);
  }
  if (playAudioOnClick) UiSounds::PlayOr(true, customClickAudio, &Audio::AudioController::ClickButton);
}

}  // namespace Tavrin::UI
