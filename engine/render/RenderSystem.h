#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/CameraView.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;

namespace engine {

class WorldDrawable;
class OffscreenTarget;

/// Drawn after the world, on top of it (the UI canvases). Register with
/// RenderSystem::AddOverlay; higher order draws later (on top).
class OverlayPainter {
 public:
  virtual ~OverlayPainter();
  virtual void PaintOverlay(Renderer& renderer) = 0;
  /// Whether its next paint, right after this call, covers the whole canvas with
  /// opaque pixels, so what is drawn before it is not drawn at all.
  virtual bool CoversBelow(const Renderer&) { return false; }
};

/// Draws each frame: the world through the main camera, by sorting order,
/// then the overlays. The window's app or an off-screen target gives it the
/// SDL_Renderer to draw with.
class RenderSystem : public EngineSystem {
 public:
  /// Draws through `sdl`; `present` shows the finished frame (a window's
  /// SDL_RenderPresent), nothing for off-screen targets.
  RenderSystem(SDL_Renderer* sdl, std::function<void()> present = {});
  /// Draws into its own software surface of that size (works with no display).
  explicit RenderSystem(std::unique_ptr<OffscreenTarget> target);
  ~RenderSystem() override;

  /// Adds an off-screen render system to the engine.
  static RenderSystem& AttachOffscreen(Engine& engine, int width = 1080, int height = 1920);
  /// The current engine's render system, or nullptr when it draws nothing.
  static RenderSystem* Current();

  /// Overlays are kept per engine (the current one when added); safe to call
  /// before any render system exists and from destructors.
  static void AddOverlay(OverlayPainter* painter, int order = 0);
  static void RemoveOverlay(OverlayPainter* painter);

  Renderer& renderer() { return *renderer_; }
  OffscreenTarget* offscreen() { return offscreen_.get(); }

  /// When false, frames are not drawn (headless runs draw only the frame they save).
  bool enabled = true;
  /// When false, what lies under an opaque full-screen overlay is drawn all the same (to compare the look).
  bool skipHidden = true;
  /// Shown outside the canvas on wide or tall windows.
  Color barColor{0, 0, 0, 255};
  /// When true, a frame that would draw exactly what the last drawn one did is
  /// neither drawn nor shown: a window keeps showing the picture it has.
  bool skipUnchanged = false;

  void Render() override;
  /// Draws one frame now, whatever `enabled` says (screenshots).
  void DrawFrame();
  /// The next frame is drawn even if nothing changed (the window's picture was lost).
  void Redraw() { lastDigest_.reset(); }

 private:
  /// The index of the top-most overlay that covers the whole canvas (and hides the world).
  std::optional<std::size_t> TopCover(const Engine* engine);
  /// Draws the frame and shows it.
  void Show();
  /// The world and the overlays, between the renderer's BeginFrame and EndFrame.
  void Paint();
  /// Whether this frame draws anything other than the last drawn frame did.
  bool Changed();
  /// The world's drawables, each left out where a later one paints opaquely.
  void DrawWorld(const Engine& engine, const CameraView& view);

  std::unique_ptr<OffscreenTarget> offscreen_;
  std::unique_ptr<Renderer> renderer_;
  std::function<void()> present_;
  std::vector<WorldDrawable*> drawables_;
  std::vector<std::optional<Rect>> visible_;  // per drawable, where it can show (none: everywhere)
  std::optional<std::uint64_t> lastDigest_;   // of the frame on show
};

}  // namespace engine
