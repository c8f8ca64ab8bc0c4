/*
 * Moves the content by changing its anchored position. OnBeginDrag records where pointer and
 * content started, OnDrag places the content by the distance from there, and LateUpdate measures
 * the speed during a drag, then spends it on a fling or a spring back to the edge. Moves go
 * through SetContentPosition, which notifies listeners. It and ContentLimits use the content
 * unchecked, so their callers test it first.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Damping.h"

namespace engine::ui {
namespace {

float& Axis(Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int a) { return a == 0 ? v.x : v.y; }

// How far content pulled `overStretch` past an edge shows: less and less the
// further it is pulled, never more than the viewport.
float RubberDelta(float overStretch, float viewSize) {
  // Pulling 1000 past the edge of a view 550 wide gives 1 - 1 / (1 + 1), so 275 shows. A view
  // without size would divide by zero.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

Vec2 ScrollView::Limits::Clamp(Vec2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }

RectTransform& ScrollView::Viewport() const {
  if (RectTransform* v = viewport.Get()) return *v;
  if (auto* own = gameObject().GetComponent<RectTransform>()) return *own;
  return *gameObject().AddComponent<RectTransform>();
}

ScrollView::Limits ScrollView::ContentLimits() const {
  const Vec2 position = content->anchoredPosition;
  // An axis that does not scroll keeps this single point, so clamping leaves it where it is.
  Limits limits{position, position};
  const RectPlacement view = Viewport().Placement();
  const RectPlacement inner = content->Placement();
  // Brings the content's bounds into the viewport's own space, where their edges can be compared
  // directly.
  const Rect c = (view.toCanvas.Inverse() * inner.toCanvas).Bounds(inner.rect);
  const Rect& v = view.rect;
  for (int a = 0; a < 2; ++a) {
    if (!(a == 0 ? horizontal : vertical)) continue;
    const float cMin = a == 0 ? c.x : c.y, cMax = a == 0 ? c.xMax() : c.yMax();
    const float vMin = a == 0 ? v.x : v.y, vMax = a == 0 ? v.xMax() : v.yMax();
    if (cMax - cMin >= vMax - vMin) {
      // For a view from 0 to 100 and content from 0 to 300 at position 0, the limits are -200 (far
      // ends meet) and 0 (near ends meet).
      Axis(limits.min, a) += vMax - cMax;
      Axis(limits.max, a) += vMin - cMin;
    } else {
      // Smaller than the viewport: it stays where its pivot puts it (a list pinned to the top).
      const float d = vMin - cMin + ((vMax - vMin) - (cMax - cMin)) * Axis(content->pivot, a);
      // Content 40 high in a view 100 high has 60 to spare; a pivot of 1 puts all of it below, so
      // the tops meet. Both limits become that one point.
      Axis(limits.min, a) += d;
      Axis(limits.max, a) += d;
    }
  }
  return limits;
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return {};
  const Limits l = ContentLimits();
  const Vec2 p = content->anchoredPosition;
  auto norm = [](float pos, float lo, float hi) {
    // The direction is reversed because content moves against the view: at its lowest x the right
    // end shows, which is 1. With no room to scroll the result is 0.
    return hi > lo ? std::clamp((hi - pos) / (hi - lo), 0.0f, 1.0f) : 0.0f;
  };
  return {norm(p.x, l.min.x, l.max.x), norm(p.y, l.min.y, l.max.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  const Limits l = ContentLimits();
  SetContentPosition({Lerp(l.max.x, l.min.x, Clamp01(position.x)), Lerp(l.max.y, l.min.y, Clamp01(position.y))});
  velocity_ = {};
}

void ScrollView::SetContentPosition(Vec2 position) {
  // An unchanged position raises no event, so a resting list stays quiet although LateUpdate calls
  // this each frame.
  if (position == content->anchoredPosition) return;
  content->anchoredPosition = position;
  onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }  // a touch stops a fling

void ScrollView::OnBeginDrag(PointerEventData& data) {
  if (!content) {
    Log::Once(LogLevel::Warning, fmt::format("ScrollView {0} has no content to scroll", gameObject().name));
    return;
  }
  pointerStart_ = Viewport().CanvasToLocal(data.position);
  // Resetting the previous position as well keeps movement from before the drag out of its first
  // speed sample.
  contentStart_ = previousPosition_ = content->anchoredPosition;
  velocity_ = {};
  dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
  if (!dragging_ || !content) return;
  const Vec2 delta = Viewport().CanvasToLocal(data.position) - pointerStart_;
  // The raw position is rebuilt from the drag's start on each event, so the rubber effect below is
  // not applied on top of its own earlier result.
  Vec2 position = content->anchoredPosition;
  if (horizontal) position.x = contentStart_.x + delta.x;
  if (vertical) position.y = contentStart_.y + delta.y;
  if (movementType != MovementType::Unrestricted) {
    const Vec2 clamped = ContentLimits().Clamp(position);
    if (movementType == MovementType::Elastic) {
      const Rect view = Viewport().Placement().rect;
      for (int a = 0; a < 2; ++a)
        Axis(position, a) =
            Axis(clamped, a) + RubberDelta(Axis(position, a) - Axis(clamped, a), a == 0 ? view.width : view.height);
    } else {
      position = clamped;
    }
  }
  SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::LateUpdate() {
  if (!content) return;
  const float dt = Time::UnscaledDeltaTime();
  // The drag's speed below is divided by this time.
  if (dt <= 0) return;
  Vec2 position = content->anchoredPosition;
  if (!dragging_) {
    const Limits limits = ContentLimits();
    // The signed way back into the limits, zero on an axis that is within them.
    const Vec2 offset = movementType == MovementType::Unrestricted ? Vec2{} : limits.Clamp(position) - position;
    for (int a = 0; a < 2; ++a) {
      if (!(a == 0 ? horizontal : vertical)) continue;
      float& v = Axis(velocity_, a);
      float& p = Axis(position, a);
      const float off = Axis(offset, a);
      if (movementType == MovementType::Elastic && off != 0) {
        const float edge = p + off;
        // The spring takes over the fling's speed through `v`, so the content slows and turns at
        // the edge without a jolt.
        p = SmoothDamp(p, edge, v, elasticity, dt);
        if (std::abs(v) < 1) v = 0;
        if (v == 0 && std::abs(edge - p) < 0.5f) p = edge;  // close enough: rest on the edge
      } else if (inertia) {
        // Raising the rate to the frame time makes the slowing independent of the frame rate: at
        // 0.135, a speed of 1000 is 135 after a second however many frames that took. Decay alone
        // would not reach zero, hence the cut below 1.
        v *= std::pow(decelerationRate, dt);
        if (std::abs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) position = limits.Clamp(position);
    SetContentPosition(position);
  } else {
    // The speed of the drag, smoothed over the last frames, for the fling that follows.
    const Vec2 now = (position - previousPosition_) / dt;
    // A frame of 0.02 s moves the speed a fifth of the way to the new sample, so one odd frame
    // counts little. The cap at 1 prevents overshooting on frames longer than 0.1 s.
    velocity_ = velocity_ + (now - velocity_) * std::min(1.0f, dt * 10);
  }
  previousPosition_ = content->anchoredPosition;
}

}  // namespace engine::ui
