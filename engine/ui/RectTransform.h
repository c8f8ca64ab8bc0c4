#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Affine.h"

namespace engine::ui {

/// Where a rect transform lies: its rectangle in its own space (the pivot at
/// the origin) and the map from that space to canvas pixels.
struct RectPlacement {
  Affine toCanvas;
  Rect rect;

  Rect CanvasBounds() const { return toCanvas.Bounds(rect); }
  Vec2 ToLocal(Vec2 canvasPoint) const { return toCanvas.Inverse().Apply(canvasPoint); }
  bool Contains(Vec2 canvasPoint) const { return rect.Contains(ToLocal(canvasPoint)); }
  /// The placement of a child laid out in this one.
  RectPlacement Child(const class RectTransform& child) const;
};

/// The layout of an object on a canvas, relative to its parent's rectangle:
/// anchors pick points of the parent (0..1 each way), the rectangle spans them
/// plus `sizeDelta`, and `anchoredPosition` moves the pivot from where the
/// anchors put it. Canvas pixels have their origin at the bottom left, y up.
/// The object's Transform adds on top: its local scale and rotation turn the
/// rectangle about the pivot and its local x, y move it (so tweens that move,
/// scale or turn an object work on the interface too).
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  /// The rect transform of the parent object, if it has one.
  RectTransform* ParentRect() const;

  /// This rectangle laid out inside `parentRect` (given in the parent's own
  /// space): the rectangle in its own space and the map to the parent's space.
  RectPlacement PlaceIn(const Rect& parentRect) const;
  /// Laid out through every parent up to the canvas.
  RectPlacement Placement() const;
  /// The canvas rectangle it covers (the bounds, when turned).
  Rect CanvasRect() const { return Placement().CanvasBounds(); }
  Vec2 Size() const {
    const Rect r = Placement().rect;
    return {r.width, r.height};
  }
  Vec2 CanvasToLocal(Vec2 canvasPoint) const { return Placement().ToLocal(canvasPoint); }
  bool ContainsCanvasPoint(Vec2 canvasPoint) const { return Placement().Contains(canvasPoint); }

  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  /// Covers the parent's rectangle exactly.
  void StretchToParent();
};

/// A new object with a rect transform, under `parent` (the active scene's root when none).
RectTransform* CreateUiObject(std::string name, GameObject* parent = nullptr);

}  // namespace engine::ui
