#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

enum class SelectionState { Normal, Pressed, Disabled };

/// The tints a control's target graphic takes in each state.
struct ColorBlock {
  Color normal = Color::White();
  Color pressed{200, 200, 200, 255};
  Color disabled{200, 200, 200, 128};
};

/// Base of the controls: the interactable switch (also off when a canvas group
/// above says so), the pressed state, and a hook for how each state looks.
/// Subclasses that override a handler or Update call this class's one.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool interactable = true;
  /// Tinted by the state (`colors`); the graphic on the same object when empty.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  bool IsInteractable() const;
  SelectionState State() const { return state_; }
  /// Held down with the pointer still over it.
  bool IsPressed() const { return pointerDown_ && pointerInside_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  /// Shows a state; called whenever it changes. The default tints the target graphic.
  virtual void OnVisualState(SelectionState state);
  void RefreshState();

 private:
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  SelectionState state_ = SelectionState::Normal;
  bool shown_ = false;
};

}  // namespace engine::ui
