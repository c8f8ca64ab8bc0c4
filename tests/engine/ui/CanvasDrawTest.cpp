/*
 * Draws interfaces into a software surface and judges them by pixels, draw calls, textures created
 * and memory allocations. The simpler tests build panels in canvas units, run a few frames and
 * sample points picked to lie inside or outside a shape. The cost tests first draw until pictures
 * and buffers exist and only then start counting. The last test compares the same scene drawn with
 * and without skipping of hidden parts, which must change the work but not the picture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "tests/support/AllocationCounter.h"

using namespace uitest;

namespace {

// Draws into a software surface the size of the reference canvas.
struct DrawnWorld : UiWorld {
  // The app comes from the base class, so it is already built when this member attaches the
  // surface to its engine.
  RenderSystem& render = RenderSystem::AttachOffscreen(app.engine());
  // Takes a point in canvas units. Canvas y grows upward while surface rows count down from the
  // top, hence the subtraction.
  Color Pixel(Vec2 at) const {
    return render.offscreen()->Pixel(static_cast<int>(at.x), static_cast<int>(Input::kCanvasMinHeight - at.y));
  }
  Image* Solid(const std::string& name, Rect r, Color c, GameObject* parent = nullptr) {
    Image* image = Panel(name, r, parent)->gameObject().GetComponent<Image>();
    image->color = c;
    return image;
  }
};

// Compares red, green and blue and ignores alpha. The default slack of 3 absorbs rounding in
// blending; the two test colours differ by 180 in red, so they cannot be mistaken for each other.
bool Near(Color a, Color b, int tolerance = 3) {
  auto d = [](int x, int y) { return std::abs(x - y); };
  return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

constexpr Color kRed{220, 40, 40, 255};
constexpr Color kBlue{40, 80, 220, 255};

}  // namespace

TEST(CanvasDraw, LaterSiblingsDrawOnTopAndGroupsFadeWhatIsBelowThem) {
  DrawnWorld ui;
  ui.Solid("back", {100, 100, 300, 300}, kRed);
  ui.Solid("front", {200, 200, 300, 300}, kBlue);
  Image* faded = ui.Solid("faded", {600, 100, 200, 200}, kBlue);
  faded->gameObject().AddComponent<CanvasGroup>()->alpha = 0;
  ui.app.RunFrames(1);
  EXPECT_TRUE(Near(ui.Pixel({150, 150}), kRed));
  // Both squares cover this point, and the one made later wins.
  EXPECT_TRUE(Near(ui.Pixel({300, 300}), kBlue));
  EXPECT_FALSE(Near(ui.Pixel({700, 200}), kBlue));
}

TEST(CanvasDraw, RectMaskClipsWhatIsBelowIt) {
  DrawnWorld ui;
  Image* viewport = ui.Solid("viewport", {100, 100, 400, 400}, kBlue);
  viewport->gameObject().AddComponent<RectMask>();
  ui.Solid("row", {200, 100, 600, 100}, kRed, &viewport->gameObject());  // reaches past the viewport's right edge
  ui.app.RunFrames(1);
  // The row's rectangle is relative to the viewport, so on the canvas it spans x 300-900 and y
  // 200-300. The viewport ends at x 500: 450 shows the row, and 600 is cut off.
  EXPECT_TRUE(Near(ui.Pixel({450, 250}), kRed));
  EXPECT_FALSE(Near(ui.Pixel({600, 250}), kRed));
}

TEST(CanvasDraw, FilledBarsDrawOnlyTheirShare) {
  DrawnWorld ui;
  Image* bar = ui.Solid("bar", {100, 100, 800, 100}, kRed);
  bar->type = ImageType::Filled;
  bar->fillAmount = 0.25f;
  Image* clock = ui.Solid("clock", {100, 400, 400, 400}, kBlue);
  clock->type = ImageType::Filled;
  clock->fillMethod = FillMethod::Radial360;
  clock->fillOrigin = 2;  // from the top, clockwise: the first quarter is the top-right one
  clock->fillAmount = 0.25f;
  ui.app.RunFrames(1);
  // A quarter of the 800 wide bar ends at x = 300, between this sample and the next.
  EXPECT_TRUE(Near(ui.Pixel({200, 150}), kRed));
  EXPECT_FALSE(Near(ui.Pixel({400, 150}), kRed));
  // The clock's centre is {300, 600}. The three samples lie top right, top left and bottom right
  // of it, so a fill that ran counterclockwise or began on the right would be caught.
  EXPECT_TRUE(Near(ui.Pixel({380, 680}), kBlue));
  EXPECT_FALSE(Near(ui.Pixel({220, 680}), kBlue));
  EXPECT_FALSE(Near(ui.Pixel({380, 520}), kBlue));
}

TEST(CanvasDraw, UnchangedLabelsMakeNoNewTexturesAndVietnameseShows) {
  DrawnWorld ui;
  Label* label = ui.Box("title", {100, 1500, 880, 200})->gameObject().AddComponent<Label>();
  label->text = "<color=#FAB037>Chiến dịch</color> <sprite name=coin> <s>99</s> <b>5</b>";
  label->fontSize = 80;
  label->outlineWidth = 3;
  label->shadowColor = {0, 0, 0, 160};
  ui.app.RunFrames(2);
  // Read after two frames, when the label has been drawn; from then on the unchanged text must be
  // served by the textures it has.
  const auto textures = ui.render.renderer().stats().texturesCreated;
  ui.app.RunFrames(5);
  EXPECT_EQ(ui.render.renderer().stats().texturesCreated, textures);

  // Some of the title's pixels are the gold of its text.
  int gold = 0;
  // Looks at every second pixel of the label's box both ways. The wider tolerance of 12 also
  // accepts gold that is slightly blended at the glyph edges.
  for (float x = 100; x < 980; x += 2)
    for (float y = 1500; y < 1700; y += 2) gold += Near(ui.Pixel({x, y}), {0xFA, 0xB0, 0x37, 255}, 12);
  EXPECT_GT(gold, 50);
}

TEST(CanvasDraw, AFrameOfAStillInterfaceAllocatesNothing) {
  DrawnWorld ui;
  Image* hud = ui.Solid("hud", {0, 1700, 1080, 220}, kBlue);
  hud->type = ImageType::Sliced;
  hud->cornerRadius = 30;
  Image* clock = ui.Solid("clock", {40, 1720, 180, 180}, kRed, &hud->gameObject());
  clock->type = ImageType::Filled;
  clock->fillMethod = FillMethod::Radial360;
  ui.Panel("coin", {300, 1740, 120, 120}, &hud->gameObject())->gameObject().GetComponent<Image>()->sprite = "coin";
  Label* coins = ui.Box("coins", {440, 1740, 400, 120}, &hud->gameObject())->gameObject().AddComponent<Label>();
  coins->text = "<sprite name=gem> 1250 <color=yellow>+5</color>";
  ui.Panel("pause", {900, 1740, 140, 140}, &hud->gameObject())->gameObject().AddComponent<Button>();
  ui.app.Press({970, 1800});
  // Lets the first drawing and the press do their setup work before allocations are counted.
  ui.app.RunFrames(3);

  testsupport::AllocationCounter allocations;
  for (int i = 0; i < 10; ++i) {
    // The fill and the pointer change on each pass, so the count covers updates and not only a
    // repeated frame.
    clock->fillAmount = 0.1f * static_cast<float>(i);
    ui.app.Move({960.0f + static_cast<float>(i), 1800});
    ui.app.RunFrames(1);
  }
  EXPECT_EQ(allocations.count(), 0u);
}

TEST(CanvasDraw, WhatAnOpaqueFullScreenPanelHidesIsNotDrawnAndTheLookStays) {
  struct Case {
    const char* name;
    int outputWidth, outputHeight;
    std::function<void(UiWorld&, GameObject& top)> cover;
    // Whether the cover may let the renderer leave out everything beneath it.
    bool hides;
  };
  auto panel = [](UiWorld& ui, GameObject& top, Rect r, Color c = kBlue) {
    Image* image = ui.Panel("cover", r, &top)->gameObject().GetComponent<Image>();
    image->color = c;
    return image;
  };
  const Case cases[] = {
      {"a square panel a pixel past the edges", 540, 960,
       [&](UiWorld& ui, GameObject& top) {
         // The 1080 x 1920 canvas on a 540 x 960 surface has two units to a pixel, so 2 units over
         // is one full pixel.
         panel(ui, top, {-2, -2, 1084, 1924});
       },
       true},
      {"a square panel on the edges, whose outer pixels fade", 540, 960,
       [&](UiWorld& ui, GameObject& top) {
         panel(ui, top, {0, 0, 1080, 1920});
       },
       false},
      {"rounded corners reaching past the edges", 540, 960,
       [&](UiWorld& ui, GameObject& top) {
         // The 30 unit corners curve between -40 and -10, entirely off the canvas, so what is on
         // it is solid.
         Image* image = panel(ui, top, {-40, -40, 1160, 2000});
         image->type = ImageType::Sliced;
         image->cornerRadius = 30;
       },
       true},
      {"rounded corners on the edges", 540, 960,
       [&](UiWorld& ui, GameObject& top) {
         // Here the corners curve between -2 and 28, which leaves see-through spots on the canvas.
         Image* image = panel(ui, top, {-2, -2, 1084, 1924});
         image->type = ImageType::Sliced;
         image->cornerRadius = 30;
       },
       false},
      {"a canvas pixel short of the top", 540, 960,
       [&](UiWorld& ui, GameObject& top) {
         // The top edge lies at -2 + 1921 = 1919, one unit below the top of the canvas.
         panel(ui, top, {-2, -2, 1084, 1921});
       },
       false},
      {"nearly opaque", 540, 960,
       [&](UiWorld& ui, GameObject& top) {
         panel(ui, top, {-2, -2, 1084, 1924}, {40, 80, 220, 254});
       },
       false},
      {"a gradient into clear", 540, 960,
       [&](UiWorld& ui, GameObject& top) {
         Image* image = panel(ui, top, {-2, -2, 1084, 1924});
         image->shape.fillTo = Color::Clear();
         image->shape.gradient = GradientDirection::Vertical;
       },
       false},
      {"faded by its group", 540, 960,
       [&](UiWorld& ui, GameObject& top) {
         panel(ui, top, {-2, -2, 1084, 1924})->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
       },
       false},
      {"a picture (not looked into)", 540, 960,
       [&](UiWorld& ui, GameObject& top) {
         panel(ui, top, {-2, -2, 1084, 1924}, Color::White())->sprite = "coin";
       },
       false},
      {"clipped by a smaller mask", 540, 960,
       [&](UiWorld& ui, GameObject& top) {
         RectTransform* mask = ui.Box("mask", {0, 0, 1080, 1000}, &top);
         mask->gameObject().AddComponent<RectMask>();
         panel(ui, mask->gameObject(), {-2, -2, 1084, 1924});
       },
       false},
      {"inside a mask over the whole canvas", 540, 960,
       [&](UiWorld& ui, GameObject& top) {
         RectTransform* mask = ui.Box("mask", {0, 0, 1080, 1920}, &top);
         mask->gameObject().AddComponent<RectMask>();
         panel(ui, mask->gameObject(), {-2, -2, 1084, 1924});
       },
       true},
      {"a wider window with bars", 500, 800,
       [&](UiWorld& ui, GameObject& top) {
         // 800 / 1920 gives 2.4 units to a pixel and a canvas 450 pixels wide, with bars of 25 at
         // the sides. Being 4 units over is therefore still more than a pixel.
         panel(ui, top, {-4, -4, 1088, 1928});
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui;
    RenderSystem& render = RenderSystem::AttachOffscreen(ui.app.engine(), c.outputWidth, c.outputHeight);
    render.enabled = false;
    GameObject* world = CreateGameObject("World");
    world->AddComponent<SpriteRenderer>()->sprite = "coin";
    Image* lower = ui.Panel("lower", {100, 100, 300, 300})->gameObject().GetComponent<Image>();
    lower->color = kRed;
    // A canvas made later draws over the first one.
    GameObject& top = CreateGameObject("Top")->AddComponent<Canvas>()->gameObject();
    Image* under = ui.Panel("under", {500, 500, 300, 300}, &top)->gameObject().GetComponent<Image>();
    under->color = kRed;
    // One thing from each place a cover can hide: the world, a lower canvas, and an earlier panel
    // on the cover's own canvas.
    GameObject* beneath[] = {world, &lower->gameObject(), &under->gameObject()};
    c.cover(ui, top);
    // Made after the cover, so it lies on top and has to be drawn in all the runs.
    ui.Panel("over", {600, 600, 100, 100}, &top)->gameObject().GetComponent<Image>()->color = kRed;

    // Draws the scene with skipping on or off and returns the draw calls of one frame with its
    // pixels. The renderer's count keeps growing, so the value before the frame is subtracted.
    auto frame = [&](bool skipHidden) {
      render.skipHidden = skipHidden;
      for (int i = 0; i < 3; ++i) render.DrawFrame();  // the shape pictures are made by now
      const auto before = render.renderer().stats().drawCalls;
      render.DrawFrame();
      std::vector<Color> pixels;
      for (int y = 0; y < c.outputHeight; ++y)
        for (int x = 0; x < c.outputWidth; ++x) pixels.push_back(render.offscreen()->Pixel(x, y));
      return std::pair{render.renderer().stats().drawCalls - before, pixels};
    };
    const auto [allDraws, allPixels] = frame(false);
    const auto [shownDraws, shownPixels] = frame(true);
    // This has to come after both comparison frames, since the objects are not switched on again.
    for (GameObject* o : beneath) o->SetActive(false);
    const auto withoutBeneath = frame(false).first;
    // With a hiding cover the saving must equal exactly what the three objects cost, no more and
    // no less; otherwise nothing may be skipped.
    EXPECT_EQ(allDraws - shownDraws, c.hides ? allDraws - withoutBeneath : 0u)
        << "the world, the lower canvas and the panel under the cover";
    std::size_t differ = 0;
    for (std::size_t i = 0; i < allPixels.size(); ++i) differ += !(allPixels[i] == shownPixels[i]);
    // Holds for all rows: skipping must not alter a single pixel, whether or not the cover hides
    // anything.
    EXPECT_EQ(differ, 0u);
  }
}
