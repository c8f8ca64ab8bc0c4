#include "game/ui/tutorial/TutorialMasked.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

namespace Tavrin::Tutorial {

TutorialMasked* TutorialMasked::Instance = nullptr;

namespace {

/// A piece at the bottom-left corner of its parent, placed later in canvas pixels.
engine::ui::RectTransform* Piece(engine::GameObject& parent, std::string name) {
  engine::ui::RectTransform* rect = engine::ui::CreateUiObject(std::move(name), &parent);
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  return rect;
}

/// Places a piece over the canvas rectangle `r`, `origin` being the parent's bottom-left corner.
void Place(engine::ui::RectTransform* piece, const engine::Rect& r, engine::Vec2 origin) {
  if (!piece) return;
  piece->anchoredPosition = {r.x - origin.x, r.y - origin.y};
  piece->sizeDelta = {r.width, r.height};
}

}  // namespace

TutorialMasked* TutorialMasked::Build(engine::GameObject& parent) {
  engine::ui::RectTransform* root = engine::ui::CreateUiObject("TutorialMask", &parent);
  root->StretchToParent();
  auto* mask = root->gameObject().AddComponent<TutorialMasked>();

  engine::ui::RectTransform* cover = engine::ui::CreateUiObject("CoverBlack", &root->gameObject());
  cover->StretchToParent();
  mask->_coverBlack = cover;
  for (auto [slot, name] : {std::pair{&mask->_top, "Top"}, {&mask->_bottom, "Bottom"}, {&mask->_left, "Left"},
                            {&mask->_right, "Right"}}) {
    engine::ui::RectTransform* piece = Piece(cover->gameObject(), name);
    // Plain rectangles: their edges meet without the soft rim of a drawn panel.
    auto* image = piece->gameObject().AddComponent<engine::ui::Image>();
    image->shape = engine::ShapeStyle::Solid(COVER);
    *slot = piece;
  }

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
  hole_ = target;
  // Whole pixels, so the four pieces meet without a seam.
  const float x0 = std::floor(target.x), y0 = std::floor(target.y);
  const engine::Rect hole{x0, y0, std::ceil(target.xMax()) - x0, std::ceil(target.yMax()) - y0};
  const engine::ui::RectTransform* self = gameObject().GetComponent<engine::ui::RectTransform>();
  const engine::Rect area = self ? self->CanvasRect() : engine::Rect{};
  const engine::Vec2 origin{area.x, area.y};
  const float left = hole.x - FAR, wide = hole.width + 2 * FAR;
  Place(_top.Get(), {left, hole.yMax(), wide, FAR}, origin);
  Place(_bottom.Get(), {left, hole.y - FAR, wide, FAR}, origin);
  Place(_left.Get(), {hole.x - FAR, hole.y, FAR, hole.height}, origin);
  Place(_right.Get(), {hole.xMax(), hole.y, FAR, hole.height}, origin);
  constexpr float RING = 14;  // the ring sits just outside the hole
  Place(_buttonUnmask.Get(), {hole.x - RING, hole.y - RING, hole.width + 2 * RING, hole.height + 2 * RING}, origin);
}

}  // namespace Tavrin::Tutorial
