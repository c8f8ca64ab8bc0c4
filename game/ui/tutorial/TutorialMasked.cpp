/*
 * Builds the tutorial's dark cover and the bright ring around its hole, and moves both over a
 * control. Build creates the pieces and leaves them inactive, Show activates them and logs the
 * target, and FitHole does the placing, also when called directly for a target that moves.
 * Positions arrive in canvas coordinates and are made relative to this object's own bottom-left
 * corner.
 */
#include "game/ui/tutorial/TutorialMasked.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

namespace Tavrin::Tutorial {

// Points at the mask built last; null before the first Build and after that mask is destroyed.
TutorialMasked* TutorialMasked::Instance = nullptr;

namespace {

/// A piece at the bottom-left corner of its parent, placed later in canvas pixels.
engine::ui::RectTransform* Piece(engine::GameObject& parent, std::string name) {
  // With anchors and pivot all at zero, anchoredPosition is the piece's lower-left corner and
  // sizeDelta its full size, which Place relies on.
  engine::ui::RectTransform* rect = engine::ui::CreateUiObject(std::move(name), &parent);
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  return rect;
}

/// Places a piece over the canvas rectangle `r`, `origin` being the parent's bottom-left corner.
void Place(engine::ui::RectTransform* piece, const engine::Rect& r, engine::Vec2 origin) {
  if (!piece) return;
  // For a canvas that starts at x -540, a rectangle at x 100 lands at 640 from the parent's edge.
  piece->anchoredPosition = {r.x - origin.x, r.y - origin.y};
  piece->sizeDelta = {r.width, r.height};
}

}  // namespace

TutorialMasked* TutorialMasked::Build(engine::GameObject& parent) {
  engine::ui::RectTransform* root = engine::ui::CreateUiObject("TutorialMask", &parent);
  root->StretchToParent();
  auto* mask = root->gameObject().AddComponent<TutorialMasked>();

  // The cover's own rectangle is the hole, so moving the hole means moving this one piece.
  auto* cover = Piece(root->gameObject(), "CoverBlack")->gameObject().AddComponent<TutorialCover>();
  cover->shade = COVER;
  cover->reach = FAR;
  mask->_coverBlack = cover;

  // The hole itself takes no touch; its bright ring only shows where to tap.
  engine::ui::RectTransform* ring = Piece(root->gameObject(), "ButtonUnmask");
  auto* image = ring->gameObject().AddComponent<engine::ui::Image>();
  image->type = engine::ui::ImageType::Sliced;
  image->shape.fill = image->shape.fillTo = engine::Color::Clear();
  image->shape.outline = {255, 236, 120, 255};
  image->shape.outlineWidth = 8;
  image->cornerRadius = 36;
  image->raycastTarget = false;
  mask->_buttonUnmask = ring;

  Instance = mask;
  root->gameObject().SetActive(false);
  return mask;
}

void TutorialMasked::OnDestroy() {
  // A later Build may have replaced Instance, and destroying the older mask must not clear the
  // newer one.
  if (Instance == this) Instance = nullptr;
}

void TutorialMasked::Show(engine::ui::RectTransform& target, engine::ui::RectTransform* fitTarget) {
  gameObject().SetActive(true);
  const engine::Rect targetRect = target.CanvasRect();
  engine::Log::Info("Target size: ({0},{1})", targetRect.width, targetRect.height);
  engine::Log::Info("Target position: ({0}, {1})", targetRect.Center().x, targetRect.Center().y);
  FitHole(fitTarget ? fitTarget->CanvasRect() : targetRect);
}

void TutorialMasked::FitHole(const engine::Rect& target) {
  // Kept for Hole(), which HandCursor compares with the target's rectangle to decide whether a
  // refit is needed.
  hole_ = target;
  const engine::Rect& hole = target;
  const engine::ui::RectTransform* self = gameObject().GetComponent<engine::ui::RectTransform>();
  const engine::Rect area = self ? self->CanvasRect() : engine::Rect{};
  const engine::Vec2 origin{area.x, area.y};
  if (TutorialCover* cover = _coverBlack.Get()) Place(&cover->rectTransform(), hole, origin);
  constexpr float RING = 14;  // the ring sits just outside the hole
  // Grows the rectangle by 14 on every side: a hole of 200 by 100 gets a ring of 228 by 128.
  Place(_buttonUnmask.Get(), {hole.x - RING, hole.y - RING, hole.width + 2 * RING, hole.height + 2 * RING}, origin);
}

}  // namespace Tavrin::Tutorial
