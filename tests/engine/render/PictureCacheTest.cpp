/*
 * Follows a picture name from lookup to pixels: the sprite map, the placeholder that replaces a
 * picture that cannot be had, and the textures made on the way. Tests on RenderFixture use its
 * small map of plain colours, while those that start HeadlessApp themselves use the map the app
 * loads. Failures are logged once per name, so LogCapture has to be in place before the first
 * lookup or the line is missed.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using rendertest::Near;
using rendertest::RenderFixture;

namespace {

constexpr Color kMagenta{255, 0, 255, 255};

SpriteDraw Centered(float size) {
  SpriteDraw d;
  d.position = {540, 960};
  d.size = {size, size};
  return d;
}

// Counts placeholder-coloured pixels in the middle of the canvas.
int CheckerPixels(RenderFixture& f, int& black) {
  int magenta = 0;
  black = 0;
  // Samples every 8 pixels over a 320 square around (540, 960), which a sprite of size 320 just
  // fills: 40 * 40 = 1600 samples. The callers ask for more than 200 of a colour, which leaves
  // room for blended edges between the checks.
  for (int y = 800; y < 1120; y += 8)
    for (int x = 380; x < 700; x += 8) {
      const Color c = f.CanvasPixel(static_cast<float>(x), static_cast<float>(y));
      magenta += Near(c, kMagenta) ? 1 : 0;
      black += Near(c, Color::Black()) ? 1 : 0;
    }
  return magenta;
}

TEST(Pictures, TwemojiNameResolvesThroughTheShippedMap) {
  HeadlessApp app;
  RenderSystem& render = app.EnableRendering();
  Renderer& r = render.renderer();
  LogCapture log;
  const SpriteId coin = r.FindSprite("coin");
  EXPECT_FALSE(r.pictures().IsPlaceholder(coin));
  EXPECT_NEAR(r.Aspect(coin), 1.0f, 0.01f);
  EXPECT_EQ(r.FindSprite("gold"), r.FindSprite("gold"));  // an alias, cached
  auto* painter = CreateGameObject("P")->AddComponent<rendertest::TestPainter>();
  painter->paint = [&](Renderer& rr) { rr.DrawSprite(coin, Centered(400)); };
  render.DrawFrame();
  const Color middle = render.offscreen()->Pixel(540, 960);
  EXPECT_GT(middle.r, 200);  // the coin's gold, not the magenta placeholder
  EXPECT_LT(middle.b, 120);
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0u);
}

TEST(Pictures, UnknownNameDrawsThePlaceholderAndIsLoggedOnce) {
  RenderFixture f;
  LogCapture log;
  for (int frame = 0; frame < 3; ++frame) f.Draw([](Renderer& r) { r.DrawSprite("no_such_sprite", Centered(320)); });
  EXPECT_TRUE(f.renderer().pictures().IsPlaceholder(f.renderer().FindSprite("no_such_sprite")));
  EXPECT_EQ(log.Count("\"no_such_sprite\""), 1u);
  int black = 0;
  EXPECT_GT(CheckerPixels(f, black), 200);
  EXPECT_GT(black, 200);
}

TEST(Pictures, MissingFileDrawsThePlaceholderAndLogsItsPathOnce) {
  RenderFixture f;
  LogCapture log;
  f.Draw([](Renderer& r) { r.DrawSprite("broken", Centered(320)); });
  f.Draw([](Renderer& r) { r.DrawSprite("broken", Centered(320)); });
  // The map says "nowhere/none.svg"; the logged path has the Sprites folder put in front.
  EXPECT_EQ(log.Count("Sprites/nowhere/none.svg"), 1u);
  int black = 0;
  EXPECT_GT(CheckerPixels(f, black), 200);
}

TEST(Pictures, PathsFallBackToTheMapsStandInsOrThePlaceholder) {
  HeadlessApp app;
  Renderer& r = app.EnableRendering().renderer();
  LogCapture log;
  EXPECT_FALSE(r.pictures().IsPlaceholder(r.Find("Sprites/Chapter1")));  // a drawn landscape
  EXPECT_TRUE(r.pictures().IsPlaceholder(r.Find("Sprites/NoSuchBackground")));
  // A repeated lookup of a path already known to be missing must not log again.
  r.Find("Sprites/NoSuchBackground");
  EXPECT_EQ(log.Count("Sprites/NoSuchBackground"), 1u);
}

// Pictures are rasterised per size step, so a sprite that grows a little reuses its texture.
TEST(Pictures, RasterisedOncePerSizeStep) {
  RenderFixture f;
  // A reference, so later reads see the live counters; a copy would stay at its first values.
  RenderStats& stats = f.renderer().stats();
  struct Step {
    float size;
    int newTextures;
  };
  // The steps share one renderer, so their order matters. 120 and 128 reuse the texture made for
  // 100, 300 needs its own, and the second 100 finds the first texture still kept. 4000 makes do
  // with the one made for 2500.
  const Step steps[] = {{100, 1}, {120, 0}, {128, 0}, {300, 1}, {100, 0}, {2500, 1}, {4000, 0}};
  for (const Step& s : steps) {
    const auto before = stats.texturesCreated;
    f.Draw([&](Renderer& r) { r.DrawSprite("white", Centered(s.size)); });
    EXPECT_EQ(stats.texturesCreated - before, static_cast<std::uint64_t>(s.newTextures)) << s.size;
  }
}

}  // namespace
