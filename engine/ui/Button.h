#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

/// A control that runs onClick when pressed and released over it (and not
/// dragged away in a scroll view). With listeners on onLongPress, holding it
/// for `longPressDuration` real seconds (so it works while the game is paused)
/// runs onLongPress instead, once per press, and that press does not click.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  UiEvent<> onLongPress;
  float longPressDuration = 0.5f;  // real seconds

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  void Update() override;

 private:
  float heldFor_ = 0;
  bool longPressed_ = false;
};

}  // namespace engine::ui
