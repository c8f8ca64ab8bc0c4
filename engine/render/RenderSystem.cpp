/*
 * Paints a frame in a fixed order, background, world, then overlays, and presents it. With
 * skipUnchanged set, Render first runs Paint with a digest attached, which sums up the draw calls
 * instead of making them, and paints again for real only if the sum differs; painting twice must
 * therefore give the same calls. Overlays sit in one list shared by the engines, sorted by order
 * and tagged with the engine they were added under. What an opaque overlay or drawable hides is
 * left out.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/WorldDrawable.h"

namespace engine {
namespace {

// The painter is not owned. OverlayPainter's destructor takes it off the list, so no entry
// outlives its painter.
struct Overlay {
  OverlayPainter* painter;
  int order;
  const Engine* engine;
  std::uint64_t sequence;
};

// A function-local static is built at first use, so overlays can be added before this file's other
// globals are set up.
std::vector<Overlay>& Overlays() {
  static std::vector<Overlay> overlays;
  return overlays;
}
std::uint64_t g_overlaySequence = 0;

}  // namespace

OverlayPainter::~OverlayPainter() { RenderSystem::RemoveOverlay(this); }

RenderSystem::RenderSystem(SDL_Renderer* sdl, std::function<void()> present)
    : renderer_(std::make_unique<Renderer>(sdl)), present_(std::move(present)) {}

// offscreen_ is declared before renderer_ and so is ready when its sdl() is read. present_ stays
// empty, so nothing is presented.
RenderSystem::RenderSystem(std::unique_ptr<OffscreenTarget> target)
    : offscreen_(std::move(target)), renderer_(std::make_unique<Renderer>(offscreen_->sdl())) {}

RenderSystem::~RenderSystem() {
  renderer_.reset();  // its textures go before the SDL renderer they belong to
  offscreen_.reset();
}

RenderSystem& RenderSystem::AttachOffscreen(Engine& engine, int width, int height) {
  // The canvas takes the picture's shape: a 1080 x 2400 picture shows a 2400-tall canvas.
  engine.input().SetCanvasHeight(CanvasViewport::CanvasHeightFor(width, height));
  return engine.AddSystem(std::make_unique<RenderSystem>(std::make_unique<OffscreenTarget>(width, height)));
}

RenderSystem* RenderSystem::Current() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::AddOverlay(OverlayPainter* painter, int order) {
  if (!painter) return;
  // Adding a painter again moves it instead of listing it twice: it gets the new order and goes on
  // top of others with that order.
  RemoveOverlay(painter);
  auto& overlays = Overlays();
  overlays.push_back({painter, order, Engine::HasCurrent() ? &Engine::Current() : nullptr, ++g_overlaySequence});
  std::sort(overlays.begin(), overlays.end(), [](const Overlay& a, const Overlay& b) {  // a total order
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
}

void RenderSystem::RemoveOverlay(OverlayPainter* painter) {
  std::erase_if(Overlays(), [painter](const Overlay& o) { return o.painter == painter; });
}

std::optional<std::size_t> RenderSystem::TopCover(const Engine* engine) {
  auto& overlays = Overlays();
  // Searched from the top down, so the cover found is the one that hides the most.
  for (std::size_t i = overlays.size(); i-- > 0;)
    if (overlays[i].engine == engine && overlays[i].painter->CoversBelow(*renderer_)) return i;
  return std::nullopt;
}

void RenderSystem::Render() {
  // A disabled system stops at the first test, so it neither paints for the digest nor changes
  // lastDigest_.
  if (enabled && (!skipUnchanged || Changed())) Show();
}

bool RenderSystem::Changed() {
  if (!renderer_->sdl()) return false;
  FrameDigest digest;
  renderer_->DigestDraws(&digest);
  Paint();
  // The digest has to be detached before Show, or the real paint would go into it as well and
  // leave the frame undrawn.
  renderer_->DigestDraws(nullptr);
  // After Redraw or DrawFrame lastDigest_ is empty, which differs from any value, so the frame
  // counts as changed.
  const bool changed = lastDigest_ != digest.value();
  lastDigest_ = digest.value();
  return changed;
}

void RenderSystem::DrawWorld(const Engine& engine, const CameraView& view) {
  WorldDrawable::Collect(engine, drawables_);
  // From the top down: a drawable that paints the canvas's whole width opaquely from its
  // bottom or top edge hides that part of everything drawn before it.
  visible_.assign(drawables_.size(), std::nullopt);
  if (skipHidden) {
    const float width = CanvasViewport::kWidth, height = renderer_->viewport().canvasHeight();
    float from = 0, to = height;  // the rows not yet hidden
    // On a 1920-tall canvas, an opaque drawable over rows 0 to 600 raises `from` to 600, and those
    // below it may show only in 600 to 1920. One that touches neither edge hides nothing here,
    // because the visible rows must stay a single band.
    for (std::size_t i = drawables_.size(); i-- > 0;) {
      // Left empty while nothing is hidden, so such drawables are drawn without an extra clip.
      if (from > 0 || to < height) visible_[i] = Rect{0, from, width, std::max(to - from, 0.0f)};
      const std::optional<Rect> opaque = drawables_[i]->OpaqueCover(*renderer_, view);
      if (!opaque || opaque->x > 0.01f || opaque->xMax() < width - 0.01f) continue;
      if (opaque->y <= 0.01f) from = std::max(from, opaque->yMax());
      if (opaque->yMax() >= height - 0.01f) to = std::min(to, opaque->y);
    }
  }
  for (std::size_t i = 0; i < drawables_.size(); ++i) {
    if (!visible_[i]) {
      drawables_[i]->Draw(*renderer_, view);
      continue;
    }
    // No rows are left: later drawables cover this one completely.
    if (visible_[i]->height <= 0) continue;
    renderer_->SetVisibleArea(*visible_[i]);
    drawables_[i]->Draw(*renderer_, view);
    renderer_->ClearVisibleArea();
  }
  // Drops the pointers but keeps the memory for the next frame.
  drawables_.clear();
}

void RenderSystem::DrawFrame() {
  lastDigest_.reset();  // what it shows is not what the last digest stands for
  Show();
}

void RenderSystem::Show() {
  if (!renderer_->sdl()) return;
  Paint();
  if (present_) present_();
}

void RenderSystem::Paint() {
  const Camera* camera = Camera::Main();
  const CameraView view = camera ? camera->View() : CameraView{{}, 5, CanvasSize().y};
  renderer_->BeginFrame(camera ? camera->backgroundColor : Color{46, 52, 64, 255}, barColor);

  const Engine* engine = Engine::HasCurrent() ? &Engine::Current() : nullptr;
  auto& overlays = Overlays();
  const std::optional<std::size_t> cover = skipHidden ? TopCover(engine) : std::nullopt;
  if (engine && !cover) DrawWorld(*engine, view);

  // By index: painters may add or remove overlays while painting.
  for (std::size_t i = cover.value_or(0); i < overlays.size(); ++i)
    if (overlays[i].engine == engine) overlays[i].painter->PaintOverlay(*renderer_);

  renderer_->EndFrame();
}

}  // namespace engine
