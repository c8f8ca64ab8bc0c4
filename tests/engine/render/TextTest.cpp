/*
 * Checks how text is measured, cached, freed and placed. Four cases draw through a RenderFixture
 * and then read either the renderer's counters or pixels of the canvas, so a cached run is judged
 * by its cost and its visible result. The last two do without the fixture: one opens the font
 * files directly through SDL_ttf, the other points the resources at a folder without fonts before
 * rendering is enabled.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log/Log.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using rendertest::RenderFixture;

namespace {

const FontStyle kStyle{40, true, 0};

TEST(Text, UnchangedTextCostsNoNewTexture) {
  RenderFixture f;
  RenderStats& stats = f.renderer().stats();
  Color color = Color::White();
  f.Draw([&](Renderer& r) { r.DrawText(kStyle, "Wave 3/10", {100, 100}, color); });
  // Taken after the first draw, so the texture made for the string's first appearance does not
  // count against the later frames.
  const auto warm = stats.texturesCreated;
  for (int frame = 0; frame < 5; ++frame) {
    color = {static_cast<std::uint8_t>(40 * frame), 200, 100, 255};  // colour changes are tints
    f.Draw([&](Renderer& r) { r.DrawText(kStyle, "Wave 3/10", {100, 100}, color); });
  }
  // A pressed button shrinks its label: stretched, not drawn again.
  f.Draw([&](Renderer& r) {
    SpriteDraw place;
    place.position = {300, 300};
    place.size = r.text().Measure(kStyle, "Wave 3/10") * 0.95f;
    place.rotation = 10;
    r.DrawText(kStyle, "Wave 3/10", place, color);
  });
  EXPECT_EQ(stats.texturesCreated, warm);
  // One changed character makes another string and must cost exactly one texture. This also proves
  // that the counter moves, without which the check above would mean little.
  f.Draw([&](Renderer& r) { r.DrawText(kStyle, "Wave 4/10", {100, 100}, color); });
  EXPECT_EQ(stats.texturesCreated, warm + 1);
}

TEST(Text, RunsNobodyDrawsAreFreed) {
  RenderFixture f;
  TextCache& text = f.renderer().text();
  f.Draw([](Renderer& r) { r.DrawText(kStyle, "gone soon", {100, 100}, Color::White()); });
  ASSERT_EQ(text.CachedRuns(), 1u);
  // The run is not drawn in these frames. The 40 frames beyond kEvictFrames leave the exact frame
  // of its release open.
  for (std::uint64_t i = 0; i < TextCache::kEvictFrames + 40; ++i) f.renderer().EndFrame();
  EXPECT_EQ(text.CachedRuns(), 0u);
}

TEST(Text, VietnameseMeasuresAndDraws) {
  RenderFixture f;
  TextCache& text = f.renderer().text();
  const Vec2 size = text.Measure(kStyle, "Chiến dịch Tường thành");
  EXPECT_GT(size.x, 300);
  EXPECT_GE(size.y, text.Metrics(kStyle).height);  // stacked accents may stand above the line box
  f.Draw([](Renderer& r) { r.DrawText(kStyle, "Chiến dịch Tường thành", {100, 900}, Color::White()); });
  int ink = 0;
  // Each comparison adds 0 or 1, so ink is the number of columns on row 920 that hold nearly full
  // white.
  for (int x = 100; x < 100 + static_cast<int>(size.x); ++x) ink += f.CanvasPixel(static_cast<float>(x), 920).r > 200;
  EXPECT_GT(ink, 10);
}

// Runs drawn at the same point share a baseline, tall accents or not.
TEST(Text, RunsShareTheBaseline) {
  RenderFixture f;
  f.Draw([](Renderer& r) {
    r.DrawText(kStyle, "nn", {100, 900}, Color::White());
    r.DrawText(kStyle, "ỄỄ", {300, 900}, Color::White());
  });
  // Returns the smallest y from 880 on whose row has a bright pixel between x0 and x1, or -1 if
  // there is none below 1000.
  auto lowestInk = [&](float x0, float x1) {
    for (float y = 880; y < 1000; ++y)
      for (float x = x0; x < x1; ++x)
        if (f.CanvasPixel(x, y).r > 128) return y;
    return -1.0f;
  };
  const float plain = lowestInk(100, 200), accented = lowestInk(300, 400);
  // Rules out the -1 of a blank run; two blank runs would otherwise agree with each other.
  EXPECT_GT(plain, 880);
  EXPECT_NEAR(plain, accented, 1);
}

// The shipped font has every letter of Vietnamese the game writes.
TEST(Text, ShippedFontCoversVietnamese) {
  const char* root = std::getenv("TAVRIN_RESOURCES");
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(TTF_Init(), 0);
  for (const char* file : {TextCache::kRegularFont, TextCache::kBoldFont}) {
    TTF_Font* font = TTF_OpenFont((std::filesystem::path(root) / file).c_str(), 20);
    ASSERT_NE(font, nullptr) << file;
    for (Uint32 cp : {0x1EBFu, 0x1ECBu, 0x01B0u, 0x1EDDu, 0x0111u, 0x0103u, 0x00E2u, 0x1EA1u, 0x01A1u, 0x1EF9u})
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << file << " U+" << std::hex << cp;
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

TEST(Text, MissingFontFallsBackWithALogLine) {
  const auto empty = std::filesystem::temp_directory_path() / "tavrin_no_fonts";
  std::filesystem::create_directories(empty);
  HeadlessApp app;
  app.engine().resources().SetRoot(empty);
  Renderer& r = app.EnableRendering().renderer();
  LogCapture log;
  const Vec2 size = r.text().Measure(kStyle, "Coins");
  EXPECT_TRUE(log.Contains("Fonts/Comfortaa-Bold.ttf is missing"));
  EXPECT_GT(size.x, 0);
  EXPECT_NE(r.text().Run(kStyle, "Coins"), nullptr);  // a fallback font draws
}

}  // namespace
