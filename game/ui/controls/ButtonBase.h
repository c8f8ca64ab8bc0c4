#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "game/audio/SoundBank.h"

namespace Tavrin::Tutorial {
class HandCursor;
struct TutorialStep;
}  // namespace Tavrin::Tutorial

namespace Tavrin::UI {

class UIBadge;

enum class ButtonAnimationtype : std::int32_t { None = 0, Elastic = 1, Back = 2 };

/// The button of every screen: it shrinks a little while pressed and springs
/// back (on real time, so it works on the pause screen), plays the click
/// sound, can fire a long-press event, carries an optional title and count
/// badge, and takes part in the tutorial lock: while the tutorial runs, a
/// button that checks it only answers while the tutorial points at it.
/// `onClick` (the standard button's list) holds the click actions.
class ButtonBase : public engine::ui::Button {
 public:
  static constexpr float PRESSED_SCALE = 0.95f;

  ButtonAnimationtype buttonAnimType = ButtonAnimationtype::Elastic;
  bool isDown = false;
  /// What the press animation scales; this object when empty.
  engine::Ref<engine::GameObject> target;
  bool ignoreTutorial = false;  // read by the battle heroes only
  bool checkTutorial = true;
  bool isInTutorial = false;
  std::string tutorialKey;
  engine::Ref<Tutorial::HandCursor> tutorialHand;  // the hand last shown on this button
  bool _isTutorialDone = false;
  /// The rectangle the tutorial's hole is fitted to; the button's own when empty.
  engine::Ref<engine::ui::RectTransform> _fitTutMask;
  engine::Ref<UIBadge> _badge;

  bool usingHolding = false;
  bool isHolding = false;
  float activeHoldDuration = 3;  // real seconds, summed over presses until it fires
  engine::ui::UiEvent<> holdEvent;
  float _countHoldTimeTemp = 0;

  engine::Ref<engine::ui::Label> txtTitle;
  bool playAudioOnClick = true;
  Audio::Clip customClickAudio;  // instead of the shared click cue
  engine::Ref<engine::ui::RectTransform> _rectTransform;

  /// Points the tutorial's hand at this button and lets it through the lock.
  void ShowTutHand(const Tutorial::TutorialStep& step);
  void SetTitle(std::string_view title);
  void ShowBadge(int count);
  void AddBadge(int count);

  /// Interactable, and not held back by the tutorial lock.
  virtual bool CanClick() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;

 protected:
  /// Ends a press: the scale springs back by the animation type.
  void Release();
  engine::Transform& Target() const;
};

/// Frees every button at or under `root` from the tutorial lock: screens the
/// tutorial never points into (the battle, the shared popups) stay usable.
void LeaveOutOfTutorialLock(engine::GameObject& root);

/// A marker for buttons that need no behaviour of their own.
class ButtonNone : public ButtonBase {};

}  // namespace Tavrin::UI
