#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Graphic;

/// What the pointer hit: the top-most graphic taking raycasts and its object.
struct RaycastHit {
  Ref<Graphic> graphic;
  Ref<GameObject> object;
  explicit operator bool() const { return static_cast<bool>(object); }
};

/// The root of an interface drawn over the world. Its rectangle is the whole
/// screen, measured in units of the reference resolution (portrait 1080 x 1920).
/// The screen keeps the reference width and grows taller on tall phones, so by
/// default the canvas follows the width: nothing scales, and the taller screen
/// gives the anchored layout more room between its top and bottom. A canvas
/// may instead match the height or a mix of the two. Everything below it is drawn in hierarchy order (later
/// siblings and children on top); canvases with a higher sorting order draw
/// on top of lower ones and take the pointer first.
class Canvas : public Component, public OverlayPainter {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height
  int sortingOrder = 0;          // read when the canvas is enabled, for drawing

  /// The screen the canvas covers, in reference-canvas pixels (engine::Input's).
  static Rect ScreenRect();
  float ScaleFactor() const;
  RectPlacement RootPlacement() const;

  /// The top-most graphic under `point` (reference-canvas pixels) that takes
  /// raycasts, skipping groups that let the pointer through and clipped parts.
  RaycastHit Raycast(Vec2 point) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void PaintOverlay(Renderer& renderer) override;
  /// With an opaque graphic over the whole canvas, the graphics before it are left out of the next paint too.
  bool CoversBelow(const Renderer& renderer) override;

 private:
  int hiddenGraphics_ = 0;  // skipped by the next paint
};

}  // namespace engine::ui
