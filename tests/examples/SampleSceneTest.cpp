#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/HeadlessApp.h"
#include "engine/app/RunApp.h"
#include "engine/log/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "examples/sample/SampleScene.h"

using namespace engine;

namespace {

// The sample shows every piece in one frame; a few pixels that only its layout
// puts there, and a clean log (a misspelt sprite would log and show a placeholder).
TEST(SampleScene, BuildsAndRendersHeadless) {
  LogCapture log;
  HeadlessApp app;
  RenderSystem& render = app.EnableRendering();
  ASSERT_TRUE(render.offscreen() && render.offscreen()->ok());
  render.enabled = false;  // draw only the frame looked at
  BuildSampleScene(app.engine());
  app.RunFrames(60);
  render.DrawFrame();
  const OffscreenTarget& shot = *render.offscreen();

  struct Probe {
    const char* what;
    int x, y;  // from the top-left corner, as in the saved picture
    bool (*looks)(Color);
  };
  const Probe probes[] = {
      {"top bar panel", 540, 35, [](Color c) { return c.r > 220 && c.g > 220 && c.b > 230; }},
      {"wall brick", 200, 1330, [](Color c) { return c.r > c.g && c.g > c.b && c.r > 100; }},
      {"wall health fill", 250, 1520, [](Color c) { return c.g > c.r + 40 && c.g > c.b + 40; }},
      {"dock", 540, 1895, [](Color c) { return c.b > c.r && c.r < 90; }},
  };
  for (const Probe& p : probes) {
    const Color c = shot.Pixel(p.x, p.y);
    EXPECT_TRUE(p.looks(c)) << p.what << " at (" << p.x << ", " << p.y << ") is " << int(c.r) << "," << int(c.g) << ","
                            << int(c.b);
  }
  EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), 0u);
}

TEST(SampleScene, RunsAsTheProgramsScreenshot) {
  const auto shot = std::filesystem::temp_directory_path() / "tavrin_sample.png";
  std::filesystem::remove(shot);
  AppOptions options;
  options.sample = true;
  options.screenshot = shot.string();
  options.frames = 3;
  ASSERT_EQ(RunApp(options, BuildSampleScene), 0);
  SDL_Surface* png = IMG_Load(shot.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1080);
  SDL_FreeSurface(png);
}

}  // namespace
