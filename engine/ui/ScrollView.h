#pragma once
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class MovementType {
  Unrestricted,  // the content can be dragged anywhere
  Elastic,       // it can be pulled past the edges and springs back
  Clamped,       // it stops at the edges
};

/// Content larger than its viewport, moved by dragging, vertically and/or
/// horizontally. On release it goes on with the drag's speed, slowing down,
/// and springs back when pulled past an edge; all on real time, so lists move
/// while the game is paused. Give the viewport a RectMask to clip the content
/// and a graphic (even a clear one) to take the pointer. The content is a child
/// of the viewport; its anchored position is what moves.
class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // the scroll view's own rectangle when empty
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  /// The normalized position (see below) whenever the content moves.
  UiEvent<Vec2> onValueChanged;

  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }
  /// 0..1 each way: x 0 shows the left end, y 1 shows the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void LateUpdate() override;

 protected:
  /// The content positions that keep the viewport covered (a single point on
  /// an axis where the content is smaller, or does not scroll).
  struct Limits {
    Vec2 min, max;
    Vec2 Clamp(Vec2 p) const;
  };
  virtual Limits ContentLimits() const;
  RectTransform& Viewport() const;
  void SetContentPosition(Vec2 position);

 private:
  Vec2 velocity_{};
  Vec2 previousPosition_{};
  Vec2 contentStart_{};
  Vec2 pointerStart_{};
  bool dragging_ = false;
};

}  // namespace engine::ui
