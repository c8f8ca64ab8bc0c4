#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "examples/sample/SampleScene.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;
using rendertest::Near;
using rendertest::RenderFixture;

namespace {

constexpr Color kBackground{46, 52, 64, 255};  // a scene without a camera
constexpr Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

TEST(Drawing, NestedClipsIntersectAndPopBack) {
  RenderFixture f;
  f.Draw([](Renderer& r) {
    r.PushClip({100, 100, 200, 200});
    r.PushClip({250, 250, 200, 200});
    EXPECT_EQ(r.CurrentClip(), (Rect{250, 250, 50, 50}));
    r.DrawRect({0, 0, 1080, 1920}, ShapeStyle::Solid(kRed));
    r.PopClip();
    r.PopClip();
    r.PopClip();  // one too many: logged, ignored
    r.DrawRect({600, 600, 100, 100}, ShapeStyle::Solid(kBlue));
  });
  EXPECT_TRUE(Near(f.CanvasPixel(275, 275), kRed));
  EXPECT_TRUE(Near(f.CanvasPixel(200, 200), kBackground));
  EXPECT_TRUE(Near(f.CanvasPixel(320, 320), kBackground));
  EXPECT_TRUE(Near(f.CanvasPixel(650, 650), kBlue));
}

TEST(Drawing, RoundedRectHasFillOutlineAndShadow) {
  RenderFixture f;
  ShapeStyle style = ShapeStyle::Solid({250, 250, 250, 255});
  style.outline = kBlue;
  style.outlineWidth = 10;
  style.shadow = {0, 0, 0, 255};
  style.shadowOffset = {0, -30};
  style.shadowSoftness = 4;
  f.Draw([&](Renderer& r) { r.DrawRoundedRect({300, 800, 400, 300}, 40, style); });
  EXPECT_TRUE(Near(f.CanvasPixel(500, 950), {250, 250, 250, 255}));
  EXPECT_TRUE(Near(f.CanvasPixel(305, 950), kBlue));               // inside the left edge
  EXPECT_TRUE(Near(f.CanvasPixel(290, 950), kBackground));         // just outside it
  EXPECT_TRUE(Near(f.CanvasPixel(302, 1098), kBackground));        // the corner is round
  EXPECT_TRUE(Near(f.CanvasPixel(500, 785), Color::Black(), 20));  // the shadow under the bottom edge
}

// A partial ring (a cooldown clock) ends in a soft edge like its round sides, not a jagged cut.
TEST(Drawing, PartialRingsEndInSoftEdges) {
  RenderFixture f;
  const Vec2 center{540, 960};
  f.Draw([&](Renderer& r) { r.DrawRing(center, 300, 200, kRed, 0.3f, 100, true); });
  for (float degrees : {100.0f, 100.0f - 0.3f * 360}) {  // where it starts and where it ends
    const Vec2 end = center + Vec2{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)} * 250;
    int soft = 0;
    for (float y = end.y - 20; y < end.y + 20; ++y)
      for (float x = end.x - 20; x < end.x + 20; ++x)
        if (const Color c = f.CanvasPixel(x, y); c.r > 80 && c.r < 220) ++soft;
    EXPECT_GT(soft, 20) << "the end at " << degrees << " degrees";
  }
}

// A line turning from a short segment into a long one keeps its width along the long one
// (a chart's steep drop after a flat step).
TEST(Drawing, APolylineKeepsItsWidthAfterATurn) {
  RenderFixture f;
  const std::vector<Vec2> points{{100, 1000}, {200, 980}, {260, 400}};
  const std::vector<Color> colors{kRed};
  f.Draw([&](Renderer& r) { r.DrawPolyline(points, 20, colors); });
  auto redRun = [&](float y) {
    int run = 0;
    for (float x = 150; x < 320; ++x) run += Near(f.CanvasPixel(x, y), kRed, 60);
    return run;
  };
  EXPECT_NEAR(redRun(900), redRun(500), 2) << "just below the turn, as wide as further down";
}

TEST(Drawing, RadialFillAtAQuarterCoversAQuarterOfThePicture) {
  RenderFixture f;
  f.Draw([](Renderer& r) {
    SpriteDraw d;
    d.position = {540, 960};
    d.size = {400, 400};
    r.DrawSprite(r.FindSprite("white"), d, Fill{FillMethod::Radial360, 0.25f, 0, true});
  });
  int covered = 0, total = 0, outsideQuadrant = 0;
  for (int y = 760; y < 1160; y += 2)
    for (int x = 340; x < 740; x += 2) {
      ++total;
      if (!Near(f.CanvasPixel(static_cast<float>(x), static_cast<float>(y)), Color::White(), 60)) continue;
      ++covered;
      if (x > 545 || y > 965) ++outsideQuadrant;  // bottom origin, clockwise: the bottom-left quarter
    }
  EXPECT_NEAR(static_cast<double>(covered) / total, 0.25, 0.01);
  EXPECT_EQ(outsideQuadrant, 0);
}

TEST(Drawing, WorldSpritesFollowSortingOrderAndThePicturesAspect) {
  RenderFixture f;
  auto sprite = [](const char* name, int order) {
    auto* s = CreateGameObject(name)->AddComponent<SpriteRenderer>();
    s->sprite = name;
    s->sortingOrder = order;
    return s;
  };
  sprite("red", 5);
  sprite("blue", 1);                         // created later, drawn first
  SpriteRenderer* wide = sprite("wide", 0);  // aspect 4
  wide->transform().localPosition = {0, -3, 0};
  f.Draw({});
  EXPECT_TRUE(Near(f.CanvasPixel(540, 960), kRed));
  // Default view: orthographic size 5, 192 canvas pixels per unit; "wide" is 4 x 1 units.
  EXPECT_NEAR(wide->WorldSize().x, 4.0f, 1e-4f);
  const float y = 960 - 3 * 192;
  EXPECT_TRUE(Near(f.CanvasPixel(540 - 380, y), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(f.CanvasPixel(540 - 395, y), kBackground));
  EXPECT_TRUE(Near(f.CanvasPixel(540, y + 90), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(f.CanvasPixel(540, y + 100), kBackground));
}

TEST(Drawing, ASpriteShowsEachNewPictureItIsGiven) {
  RenderFixture f;
  auto* shown = CreateGameObject("shown")->AddComponent<SpriteRenderer>();
  auto* other = CreateGameObject("other")->AddComponent<SpriteRenderer>();
  other->transform().localPosition = {0, 4, 0};
  shown->sprite = "red";
  other->sprite = "blue";
  f.Draw({});
  EXPECT_TRUE(Near(f.CanvasPixel(540, 960), kRed));
  // Copied from a drawer that was named as often: still a change.
  shown->sprite = other->sprite;
  f.Draw({});
  EXPECT_TRUE(Near(f.CanvasPixel(540, 960), kBlue));
  shown->sprite = "red";
  f.Draw({});
  EXPECT_TRUE(Near(f.CanvasPixel(540, 960), kRed));
}

TEST(Drawing, CanvasIsLetterboxedOnAWideOutput) {
  RenderFixture f(1000, 1000);  // the canvas shrinks to 562.5 x 1000, centred
  f.Draw([](Renderer& r) { r.DrawRect({0, 0, 1080, 1920}, ShapeStyle::Solid(kRed)); });
  EXPECT_TRUE(Near(f.target().Pixel(10, 500), Color::Black()));
  EXPECT_TRUE(Near(f.target().Pixel(990, 500), Color::Black()));
  EXPECT_TRUE(Near(f.target().Pixel(500, 500), kRed));
  EXPECT_TRUE(Near(f.target().Pixel(225, 500), kRed));
  EXPECT_TRUE(Near(f.target().Pixel(215, 500), Color::Black()));
}

TEST(Drawing, AWarmFrameAllocatesNothing) {
  HeadlessApp app;
  RenderSystem& render = app.EnableRendering();
  BuildSampleScene(app.engine());
  app.RunFrames(3);
  testsupport::AllocationCounter allocations;
  render.DrawFrame();
  EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
