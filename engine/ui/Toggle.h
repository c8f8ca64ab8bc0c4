#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

/// An on/off control: a click flips it and runs onValueChanged with the new
/// value; `graphic` (a check mark) is drawn only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  UiEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  /// Runs onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& data) override;
  void Start() override { ShowGraphic(); }

 private:
  void ShowGraphic();
  bool isOn_ = false;
};

}  // namespace engine::ui
