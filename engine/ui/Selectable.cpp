/*
 * Derives one visual state from two pointer flags and from whether the control is interactable.
 * The handlers change the flags and call RefreshState, which compares the outcome with the state
 * last shown and calls OnVisualState only when it differs or must be shown afresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  // Sets both flags, so a press shows at once even if no enter event came before it.
  pointerDown_ = pointerInside_ = true;
  RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Not tied to interactability, so a control switched off during a press does not stay held.
  pointerDown_ = false;
  RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  RefreshState();
}

void Selectable::OnEnable() {
  // Forces the state to be shown again, even if it equals the one before.
  shown_ = false;
  RefreshState();
}

void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = false;
  RefreshState();
}

// Interactability can change from outside (a canvas group), so it is checked every frame.
void Selectable::Update() { RefreshState(); }

void Selectable::RefreshState() {
  // Disabled comes first and so hides a press still held.
  const SelectionState now = !IsInteractable() ? SelectionState::Disabled
                             : IsPressed()     ? SelectionState::Pressed
                                               : SelectionState::Normal;
  if (shown_ && now == state_) return;
  state_ = now;
  shown_ = true;
  OnVisualState(now);
}

void Selectable::OnVisualState(SelectionState state) {
  Graphic* g = targetGraphic ? targetGraphic.Get() : gameObject().GetComponent<Graphic>();
  if (!g) return;
  g->stateColor = state == SelectionState::Disabled  ? colors.disabled
                  : state == SelectionState::Pressed ? colors.pressed
                                                     : colors.normal;
}

}  // namespace engine::ui
