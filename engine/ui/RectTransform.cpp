/*
 * Works out where a rect transform lies by climbing its parents. Placement recurses up to an
 * object with a Canvas, or to one whose parent has no rect transform, and joins the maps on the
 * way back. Results are not stored, so a call sees the current anchors but costs a step per
 * ancestor.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectPlacement RectPlacement::Child(const RectTransform& child) const {
  const RectPlacement local = child.PlaceIn(rect);
  return {toCanvas * local.toCanvas, local.rect};
}

RectTransform* RectTransform::ParentRect() const {
  GameObject* p = gameObject().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

RectPlacement RectTransform::PlaceIn(const Rect& parentRect) const {
  const Vec2 lo{parentRect.x + anchorMin.x * parentRect.width, parentRect.y + anchorMin.y * parentRect.height};
  const Vec2 hi{parentRect.x + anchorMax.x * parentRect.width, parentRect.y + anchorMax.y * parentRect.height};
  // With a parent spanning x -100 to 100, anchors 0 and 1 and a sizeDelta of -20, the width is
  // 180. A pivot of 0.5 then lies at 0, and the rectangle starts at -90 from it.
  const Vec2 size = (hi - lo) + sizeDelta;
  const Vec3& offset = transform().localPosition;
  const Vec2 pivotAt{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x + offset.x,
                     lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y + offset.y};
  const Vec3& scale = transform().localScale;
  return {Affine::Place(pivotAt, transform().localRotation, {scale.x, scale.y}),
          {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}};
}

RectPlacement RectTransform::Placement() const {
  if (const Canvas* canvas = gameObject().GetComponent<Canvas>()) return canvas->RootPlacement();
  if (const RectTransform* parent = ParentRect()) return parent->Placement().Child(*this);
  // With no rect transform above, the screen rectangle stands in for the parent.
  return RectPlacement{{}, Canvas::ScreenRect()}.Child(*this);
}

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

RectTransform* CreateUiObject(std::string name, GameObject* parent) {
  return CreateGameObject(std::move(name), parent)->AddComponent<RectTransform>();
}

}  // namespace engine::ui
