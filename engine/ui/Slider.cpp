/*
 * Keeps a value within a range and translates between it, the pointer and the anchors of the fill
 * and handle. A press or drag becomes a fraction of the track in SetFromPointer, then passes
 * through SetNormalizedValue and SetValue to Sanitize. UpdateVisuals places the parts before
 * listeners hear of the change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

bool Horizontal(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

}  // namespace

float Slider::Sanitize(float value) const {
  // The limits may be given in falling order, but std::clamp needs the lower one first.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compares the values after rounding: with whole numbers, moving from 4 to 4.3 stays 4 and
  // raises no event.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Sanitize(value);
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  // Equal limits would divide by zero. Falling limits work too: from 10 to 0, a value of 8 gives
  // 0.2.
  return maxValue == minValue ? 0 : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, Clamp01(t))); }

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsInteractable()) return;
  // Cleared first, so an offset from an earlier grab does not shift a press on the bare track.
  grabOffset_ = {};
  if (RectTransform* handle = handleRect.Get(); handle && handle->ContainsCanvasPoint(data.position)) {
    const RectPlacement p = handle->Placement();
    // Grabbed 6 pixels right of its centre, the handle keeps that distance during the drag rather
    // than jumping to the pointer.
    grabOffset_ = data.position - p.toCanvas.Apply(p.rect.Center());
  } else {
    SetFromPointer(data.position);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

RectTransform& Slider::Track() {
  // Anchors are fractions of the parent's rectangle, so the pointer is measured against the parent
  // of the handle, or else of the fill.
  if (RectTransform* h = handleRect.Get(); h && h->ParentRect()) return *h->ParentRect();
  if (RectTransform* f = fillRect.Get(); f && f->ParentRect()) return *f->ParentRect();
  if (auto* own = gameObject().GetComponent<RectTransform>()) return *own;
  return *gameObject().AddComponent<RectTransform>();
}

void Slider::SetFromPointer(Vec2 canvasPoint) {
  const RectPlacement track = Track().Placement();
  const Vec2 local = track.ToLocal(canvasPoint - grabOffset_);
  const Rect& r = track.rect;
  // The track's own origin is its pivot, so its start is subtracted: 200 wide from -100, a local x
  // of 50 gives 0.75, or 0.25 when reversed. A track without size gives 0 here.
  float t = Horizontal(direction) ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                                  : (r.height > 0 ? (local.y - r.y) / r.height : 0);
  if (Reversed(direction)) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  // Only the anchors along this axis are written; the other axis keeps its layout. At 0.25 from
  // right to left, the fill spans 0.75 to 1 and the handle sits at 0.75.
  const int axis = Horizontal(direction) ? 0 : 1;
  auto set = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  if (RectTransform* fill = fillRect.Get()) {
    set(fill->anchorMin, Reversed(direction) ? 1 - t : 0);
    set(fill->anchorMax, Reversed(direction) ? 1 : t);
  }
  if (RectTransform* handle = handleRect.Get()) {
    const float at = Reversed(direction) ? 1 - t : t;
    set(handle->anchorMin, at);
    set(handle->anchorMax, at);
  }
}

}  // namespace engine::ui
