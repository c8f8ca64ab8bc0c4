/*
 * Turns presses into clicks or long presses: pointer-down resets the hold timer, and Update then
 * runs it while the button stays pressed.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"

namespace engine::ui {

void Button::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  heldFor_ = 0;
  longPressed_ = false;
}

void Button::OnPointerClick(PointerEventData&) {
  // The flag lasts until the next press, so the release that ends a long press is swallowed here.
  if (!IsInteractable() || longPressed_) return;
  onClick.Invoke();
}

void Button::Update() {
  Selectable::Update();
  if (!IsPressed() || longPressed_ || onLongPress.ListenerCount() == 0) return;
  heldFor_ += Time::UnscaledDeltaTime();
  if (heldFor_ < longPressDuration) return;
  longPressed_ = true;
  onLongPress.Invoke();
}

}  // namespace engine::ui
