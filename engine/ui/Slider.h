#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between minValue and maxValue set by pressing or dragging along the
/// track (the handle's parent, else the fill's parent, else the slider itself).
/// The fill is stretched from the start to the value and the handle is put at
/// it. Dragging starts at once, with no threshold, so a slider inside a scroll
/// view takes the drag itself.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;  // values are rounded to integers
  UiEvent<float> onValueChanged;

  float Value() const { return value_; }
  /// Clamps (and rounds with wholeNumbers); runs onValueChanged when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The value as 0..1 of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void Start() override { SetValueWithoutNotify(value_); }

 private:
  float Sanitize(float value) const;
  void SetFromPointer(Vec2 canvasPoint);
  RectTransform& Track();
  void UpdateVisuals();

  float value_ = 0;
  Vec2 grabOffset_{};  // where on the handle it was taken, so it does not jump
};

}  // namespace engine::ui
