#pragma once
#include <functional>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Component.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMap.h"

namespace rendertest {

/// Paints whatever the test gives it, on top of the world.
class TestPainter : public engine::Component, public engine::OverlayPainter {
 public:
  std::function<void(engine::Renderer&)> paint;
  void OnEnable() override { engine::RenderSystem::AddOverlay(this); }
  void OnDisable() override { engine::RenderSystem::RemoveOverlay(this); }
  void PaintOverlay(engine::Renderer& r) override {
    if (paint) paint(r);
  }
};

/// A headless engine drawing off-screen, with a small picture map of plain
/// squares so pixel checks do not depend on the shipped art.
struct RenderFixture {
  engine::HeadlessApp app;
  engine::RenderSystem* render;

  explicit RenderFixture(int width = 1080, int height = 1920) {
    render = &app.EnableRendering(width, height);
    render->enabled = false;  // tests draw the frames they look at
    render->renderer().pictures().SetMap(engine::SpriteMap::Parse(R"({"sprites": {
      "white": {"shape": "gradient", "colors": ["#FFFFFF", "#FFFFFF"]},
      "red": {"shape": "gradient", "colors": ["#FF0000", "#FF0000"]},
      "blue": {"shape": "gradient", "colors": ["#0000FF", "#0000FF"]},
      "wide": {"shape": "gradient", "aspect": 4, "colors": ["#00FF00", "#00FF00"]},
      "broken": {"file": "nowhere/none.svg"}}})"));
  }
  engine::Renderer& renderer() { return render->renderer(); }
  engine::OffscreenTarget& target() { return *render->offscreen(); }

  /// Draws one frame in which the overlay paints `paint`.
  void Draw(std::function<void(engine::Renderer&)> paint) {
    auto* painter = engine::CreateGameObject("Painter")->AddComponent<TestPainter>();
    painter->paint = std::move(paint);
    app.RunFrames(1);
    render->DrawFrame();
    engine::Destroy(&painter->gameObject());
    app.RunFrames(1);
  }
  /// The pixel at canvas position (x, y), bottom-left origin, for a 1080 x 1920 target.
  engine::Color CanvasPixel(float x, float y) {
    return target().Pixel(static_cast<int>(x), static_cast<int>(1920 - 1 - y));
  }
};

inline bool Near(engine::Color a, engine::Color b, int tolerance = 8) {
  auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

}  // namespace rendertest
