/*
 * Checks that the render system skips a frame equal to the one on show and draws as soon as
 * anything differs. Each case builds a new fixture whose painter draws a scene from a Look, lets
 * it settle, confirms that a repeated frame adds no draw calls, then applies one change and
 * compares the counter again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using rendertest::RenderFixture;
using rendertest::TestPainter;

namespace {

// What the scene shows; each case changes one thing of it.
struct Look {
  Vec2 picture{300, 400};
  Color panel{40, 160, 90, 255};
  std::string text = "Stage 1-3";
  Rect clip{0, 0, 1080, 1920};
  float ring = 0.5f;
};

TEST(UnchangedFrames, AFrameDrawnAsTheOneOnShowIsSkippedAndAnyChangeIsDrawn) {
  struct Case {
    const char* name;
    std::function<void(Look&, RenderSystem&)> change;
    bool drawn;
  };
  const Case cases[] = {
      {"nothing", [](Look&, RenderSystem&) {}, false},
      {"a picture moves a hundredth of a pixel", [](Look& l, RenderSystem&) { l.picture.x += 0.01f; }, true},
      {"a panel's colour", [](Look& l, RenderSystem&) { l.panel.g += 1; }, true},
      {"a text of the same length", [](Look& l, RenderSystem&) { l.text = "Stage 1-4"; }, true},
      {"the drawing limit", [](Look& l, RenderSystem&) { l.clip.height -= 1; }, true},
      {"a ring fills on", [](Look& l, RenderSystem&) { l.ring += 0.001f; }, true},
      {"the window lost its picture", [](Look&, RenderSystem& r) { r.Redraw(); }, true},
  };
  for (const Case& c : cases) {
    RenderFixture f;
    Look look;
    auto* painter = CreateGameObject("Painter")->AddComponent<TestPainter>();
    SpriteId red = f.renderer().FindSprite("red");
    // Holds the look by reference, so a change made to it between frames is seen by the next paint
    // without setting the painter up again.
    painter->paint = [&look, red](Renderer& r) {
      r.PushClip(look.clip);
      r.DrawCachedRoundedRect({100, 900, 600, 300}, 40, ShapeStyle::Solid(look.panel), Color::White());
      SpriteDraw d;
      d.position = look.picture;
      r.DrawSprite(red, d);
      r.DrawText({40, true, 0}, look.text, {120, 1000}, Color::White());
      r.DrawRing({800, 400}, 80, 50, Color::White(), look.ring);
      r.PopClip();
    };
    f.render->enabled = true;
    f.render->skipUnchanged = true;
    f.app.RunFrames(2);
    // Counted after two frames, so the drawing that first puts the scene on show is left out.
    const std::uint64_t before = f.renderer().stats().drawCalls;
    f.app.RunFrames(1);
    EXPECT_EQ(f.renderer().stats().drawCalls, before) << c.name << ": the same frame again";
    EXPECT_TRUE(rendertest::Near(f.CanvasPixel(300, 400), {255, 0, 0, 255})) << c.name << ": the picture stays on show";

    c.change(look, *f.render);
    f.app.RunFrames(1);
    // Compares two booleans, so the same line demands new draw calls for a change and none for the
    // "nothing" case.
    EXPECT_EQ(f.renderer().stats().drawCalls > before, c.drawn) << c.name;
    Destroy(&painter->gameObject());
  }
}

}  // namespace
