#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {
namespace {

// What a node passes down to the nodes below it.
struct NodeState {
  RectPlacement placement;
  float alpha = 1;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;
};

// Visits every enabled graphic below `object` in drawing order. The visitor has
// Graphic(graphic, state), PushClip(rect) and PopClip().
template <class Visitor>
void Walk(const GameObject& object, NodeState state, Visitor& visitor) {
  if (!object.activeInHierarchy()) return;
  bool mask = false;
  for (const auto& c : object.components()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
      state.alpha *= group->alpha;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    } else if (dynamic_cast<const RectMask*>(c.get())) {
      mask = true;
    }
  }
  for (const auto& c : object.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled()) visitor.Graphic(*g, state);
  if (object.children().empty()) return;

  if (mask) {
    const Rect bounds = state.placement.CanvasBounds();
    state.clip = state.clipped ? Rect::Intersect(state.clip, bounds) : bounds;
    state.clipped = true;
    visitor.PushClip(bounds);
  }
  for (const GameObject* child : object.children()) {
    if (child->GetComponent<Canvas>()) continue;  // a canvas of its own draws itself
    NodeState childState = state;
    if (const RectTransform* rt = child->GetComponent<RectTransform>())
      childState.placement = state.placement.Child(*rt);
    Walk(*child, childState, visitor);
  }
  if (mask) visitor.PopClip();
}

struct DrawVisitor {
  Renderer& renderer;
  int hidden = 0;  // the first graphics in drawing order, covered by a later one
  void Graphic(Graphic& g, const NodeState& s) {
    if (hidden > 0) return void(--hidden);
    if (s.alpha > 0) g.Draw(renderer, {s.placement, s.alpha});
  }
  void PushClip(const Rect& r) { renderer.PushClip(r); }
  void PopClip() { renderer.PopClip(); }
};

// Finds the last graphic in drawing order that covers the whole canvas opaquely.
struct CoverVisitor {
  const Renderer& renderer;
  int seen = 0;
  int cover = -1;  // its place in drawing order
  void Graphic(Graphic& g, const NodeState& s) {
    const int at = seen++;
    if (s.alpha <= 0 || (s.clipped && !renderer.ClipKeepsCanvas(s.clip))) return;
    if (g.CoversCanvas(renderer, {s.placement, s.alpha})) cover = at;
  }
  void PushClip(const Rect&) {}
  void PopClip() {}
};

struct RaycastVisitor {
  Vec2 point;
  RaycastHit hit;
  void Graphic(Graphic& g, const NodeState& s) {
    if (!g.raycastTarget || !s.blocksRaycasts) return;
    if (s.clipped && !s.clip.Contains(point)) return;
    if (!g.HitTest(s.placement.ToLocal(point), s.placement.rect)) return;
    hit.graphic = &g;
    hit.object = &g.gameObject();  // later graphics are on top, so the last hit wins
  }
  void PushClip(const Rect&) {}
  void PopClip() {}
};

}  // namespace

Rect Canvas::ScreenRect() {
  const Vec2 size = CanvasSize();
  return {0, 0, size.x, size.y};
}

float Canvas::ScaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) {
    Log::Once(LogLevel::Warning,
              fmt::format("Canvas {0} has no reference resolution; drawn at scale 1", gameObject().name));
    return 1;
  }
  const Rect screen = ScreenRect();
  // Blend in log space so a canvas twice as wide and half as tall stays at 1.
  const float w = std::log2(screen.width / referenceResolution.x);
  const float h = std::log2(screen.height / referenceResolution.y);
  return std::exp2(Lerp(w, h, std::clamp(matchWidthOrHeight, 0.0f, 1.0f)));
}

RectPlacement Canvas::RootPlacement() const {
  const float s = ScaleFactor();
  const Rect screen = ScreenRect();
  return {Affine::Place({screen.x, screen.y}, 0, {s, s}), {0, 0, screen.width / s, screen.height / s}};
}

RaycastHit Canvas::Raycast(Vec2 point) const {
  RaycastVisitor visitor{point, {}};
  Walk(gameObject(), {RootPlacement()}, visitor);
  return visitor.hit;
}

void Canvas::Awake() {
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  EventSystem::Get().AddCanvas(this);
  RenderSystem::AddOverlay(this, sortingOrder);
}

void Canvas::OnDisable() {
  if (EventSystem* events = EventSystem::Find()) events->RemoveCanvas(this);
  RenderSystem::RemoveOverlay(this);
}

void Canvas::PaintOverlay(Renderer& renderer) {
  DrawVisitor visitor{renderer, std::exchange(hiddenGraphics_, 0)};
  Walk(gameObject(), {RootPlacement()}, visitor);
}

bool Canvas::CoversBelow(const Renderer& renderer) {
  CoverVisitor visitor{renderer};
  Walk(gameObject(), {RootPlacement()}, visitor);
  hiddenGraphics_ = std::max(visitor.cover, 0);
  return visitor.cover >= 0;
}

}  // namespace engine::ui
