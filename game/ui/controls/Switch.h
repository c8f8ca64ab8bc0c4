#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace Tavrin::UI {

/// An on/off switch: a click flips it, slides the handle and cross-fades the
/// "on" look and the two captions, then runs changeEvent. Parts left empty are
/// found by child position: handle = child 2, its "on" image = the handle's
/// child 1, the off and on captions = children 0 and 1 of child 1, the "on"
/// background = child 1 of child 0.
class Switch : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  static constexpr float HANDLE_X = 50;
  static constexpr float CLICK_ANIMATION = 0.15f;

  bool isOn = false;
  engine::Ref<engine::ui::RectTransform> handle;
  engine::Ref<engine::ui::Image> imageBgOn, imageHandleOn;
  engine::Ref<engine::ui::Label> textSwitchOff, textSwitchOn;
  engine::ui::UiEvent<> changeEvent;

  /// Shows the current state over `time` seconds (0: at once); plays the cue.
  void SetSwitch(float time);
  void SetOn(float time);
  void SetOff(float time);

  void Awake() override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;

 private:
  void Show(bool on, float time);
};

}  // namespace Tavrin::UI
