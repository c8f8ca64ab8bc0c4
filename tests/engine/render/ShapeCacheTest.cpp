/*
 * Compares panels drawn through the shape cache with the same panels drawn afresh, and checks when
 * the cache makes and frees its pictures. CachedScene keeps one painter for the whole test, where
 * RenderFixture::Draw makes and destroys one per call, so the same shape can come back frame after
 * frame. Tests change the scene through variables their paint function captures by reference, then
 * call DrawFrame themselves because the fixture turns automatic drawing off.
 */
#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/ReferenceLook.h"

using namespace engine;
using rendertest::RenderFixture;
using rendertest::TestPainter;

namespace {

// A scene that paints the same thing every frame.
struct CachedScene {
  RenderFixture f;
  TestPainter* painter;

  // The fixture is built in the initialiser list because the engine must be running before the
  // body creates a game object. What the paint function captures by reference must outlive the
  // scene.
  CachedScene(int width, int height, std::function<void(Renderer&)> paint) : f(width, height) {
    painter = CreateGameObject("Painter")->AddComponent<TestPainter>();
    painter->paint = std::move(paint);
    f.app.RunFrames(1);
  }
};

// The fill alpha goes to both ends of the gradient, so it fades evenly. Outline and shadow are
// partly see-through themselves, so layers blended wrongly over each other would change the
// colour.
ShapeStyle Panel(bool gradient, bool outline, bool shadow, std::uint8_t fillAlpha) {
  ShapeStyle s = ShapeStyle::Solid({250, 210, 90, fillAlpha});
  if (gradient) {
    s.fillTo = {90, 40, 160, fillAlpha};
    s.gradient = GradientDirection::Vertical;
  }
  if (outline) {
    s.outline = {30, 30, 60, 200};
    s.outlineWidth = 9;
  }
  if (shadow) {
    s.shadow = {0, 0, 0, 110};
    s.shadowOffset = {3, -12};
    s.shadowSoftness = 10;
  }
  return s;
}

TEST(ShapeCache, CachedPanelsLookAsDrawnAfreshAtAnySizeTintAndFade) {
  struct Case {
    const char* name;
    ShapeStyle style;
    Color tint;
    int width, height;  // the output
  };
  const Case cases[] = {
      {"plain", Panel(false, false, false, 255), Color::White(), 1080, 1920},
      {"gradient, outline and shadow", Panel(true, true, true, 255), Color::White(), 1080, 1920},
      {"see-through fill under an outline", Panel(false, true, false, 150), Color::White(), 1080, 1920},
      {"tinted", Panel(true, true, true, 255), {120, 255, 200, 255}, 1080, 1920},
      {"faded, one layer", Panel(true, false, false, 255), {255, 255, 255, 120}, 1080, 1920},
      {"faded, layered", Panel(true, true, true, 255), {255, 255, 255, 120}, 1080, 1920},
      {"half-size window", Panel(true, true, true, 255), Color::White(), 540, 960},
      {"wide window", Panel(true, true, true, 200), {200, 220, 255, 230}, 1000, 700},
  };
  for (const Case& c : cases) {
    CachedScene scene(c.width, c.height, [&c](Renderer& r) {
      r.DrawRect({0, 0, 1080, 960}, ShapeStyle::Solid({40, 160, 90, 255}));
      // Off the pixel grid, overlapping, and the second two of the same size.
      r.DrawCachedRoundedRect({100.3f, 700.6f, 500.2f, 333.3f}, 60, c.style, c.tint);
      r.DrawCachedRoundedRect({420.7f, 880.1f, 300, 120}, 60, c.style, c.tint);
      r.DrawCachedRoundedRect({620.2f, 1200.45f, 300, 120}, 60, c.style, c.tint);
    });
    EXPECT_TRUE(testsupport::LooksAsDrawnAfresh(scene.f.app)) << c.name;
    // One picture per panel, even for the last two, which share size, style and tint: they start
    // at different fractions of a pixel, (.7, .1) and (.2, .45).
    EXPECT_EQ(scene.f.renderer().shapes().CachedPictures(), 3u) << c.name;
  }
}

TEST(ShapeCache, AShapeThatChangesEveryFrameMakesNoPicture) {
  float width = 100;
  CachedScene scene(1080, 1920, [&width](Renderer& r) {
    r.DrawCachedRoundedRect({200, 200, width, 100}, 20, Panel(true, true, true, 255), Color::White());
  });
  const auto before = scene.f.renderer().stats().texturesCreated;
  // Widths run 100, 107, 114 up to 233, so no size comes twice. A cache that stored a shape on
  // first sight would make a useless texture in each of the 20 frames.
  for (int i = 0; i < 20; ++i, width += 7) scene.f.render->DrawFrame();
  EXPECT_EQ(scene.f.renderer().stats().texturesCreated, before);
}

TEST(ShapeCache, PicturesNobodyDrawsAreFreed) {
  bool shown = true;
  CachedScene scene(1080, 1920, [&shown](Renderer& r) {
    if (shown) r.DrawCachedRoundedRect({200, 200, 300, 100}, 20, Panel(true, true, true, 255), Color::White());
  });
  // The shape has to be drawn repeatedly before a picture of it is expected; two frames are
  // enough.
  scene.f.render->DrawFrame();
  scene.f.render->DrawFrame();
  EXPECT_EQ(scene.f.renderer().shapes().CachedPictures(), 1u);
  shown = false;
  // Age is counted in drawn frames, so frames must go on without the shape. The extra 30 mean the
  // test does not depend on the exact frame in which old pictures are cleared out.
  for (std::uint64_t i = 0; i <= ShapeCache::kEvictFrames + 30; ++i) scene.f.render->DrawFrame();
  EXPECT_EQ(scene.f.renderer().shapes().CachedPictures(), 0u);
}

}  // namespace
