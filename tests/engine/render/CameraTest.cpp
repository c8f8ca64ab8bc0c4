#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Viewport.h"

using namespace engine;

namespace {

// A window pixel goes to the canvas (through the letterbox), to the world and back.
TEST(Camera, WindowToWorldRoundTripThroughTheLetterbox) {
  struct Case {
    int width, height;  // output pixels
    Vec2 windowPixel;
  };
  const Case cases[] = {{1080, 1920, {100, 200}}, {540, 960, {270, 10}},    {1000, 1000, {500, 900}},
                        {1080, 2400, {1, 2399}},  {2160, 3840, {1700, 35}}, {800, 600, {400, 300}}};
  HeadlessApp app;
  GameObject* object = CreateGameObject("Camera");
  object->transform().localPosition = {2, -3, 0};
  auto* camera = object->AddComponent<Camera>();
  camera->orthographicSize = 9.6f;
  for (const Case& c : cases) {
    const CanvasViewport viewport(c.width, c.height);
    const Vec2 canvas = viewport.OutputToCanvas(c.windowPixel);
    const Vec3 world = camera->ScreenToWorld(canvas);
    const Vec2 back = viewport.CanvasToOutput(camera->WorldToScreen(world));
    EXPECT_NEAR(back.x, c.windowPixel.x, 1e-2f) << c.width << "x" << c.height;
    EXPECT_NEAR(back.y, c.windowPixel.y, 1e-2f) << c.width << "x" << c.height;
  }
}

TEST(Camera, KnownPointsOnALetterboxedWindow) {
  HeadlessApp app;
  GameObject* object = CreateGameObject("Camera");
  object->transform().localPosition = {1, 2, 0};
  auto* camera = object->AddComponent<Camera>();
  camera->orthographicSize = 9.6f;        // 100 canvas pixels per world unit
  const CanvasViewport wide(2000, 1920);  // bars of 460 pixels left and right
  EXPECT_FLOAT_EQ(wide.scale(), 1.0f);

  const Vec3 center = camera->ScreenToWorld(wide.OutputToCanvas({1000, 960}));
  EXPECT_NEAR(center.x, 1, 1e-4f);
  EXPECT_NEAR(center.y, 2, 1e-4f);
  const Vec2 canvasTopLeft = wide.OutputToCanvas({460, 0});  // the canvas's top-left corner
  EXPECT_NEAR(canvasTopLeft.x, 0, 1e-4f);
  EXPECT_NEAR(canvasTopLeft.y, 1920, 1e-4f);
  const Vec3 corner = camera->ScreenToWorld(canvasTopLeft);
  EXPECT_NEAR(corner.x, 1 - 5.4f, 1e-4f);
  EXPECT_NEAR(corner.y, 2 + 9.6f, 1e-4f);
  EXPECT_LT(wide.OutputToCanvas({100, 960}).x, 0);  // on a bar: outside the canvas
}

// A tall phone gets a taller canvas filling it edge to edge; wider screens, and screens taller than
// the tallest canvas, see it scaled to fit between bars.
TEST(Camera, TheCanvasGrowsWithTallScreensAndKeepsItsWidth) {
  struct Case {
    int width, height;  // output pixels
    float canvasHeight;
    Rect area;  // the canvas on the output
  };
  const Case cases[] = {
      {1080, 1920, 1920, {0, 0, 1080, 1920}},   {1080, 2400, 2400, {0, 0, 1080, 2400}},
      {540, 1200, 2400, {0, 0, 540, 1200}},     {1080, 2340, 2340, {0, 0, 1080, 2340}},
      {2000, 1920, 1920, {460, 0, 1080, 1920}}, {1080, 3000, 2560, {0, 220, 1080, 2560}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const CanvasViewport viewport(c.width, c.height);
    EXPECT_EQ(viewport.canvasHeight(), c.canvasHeight);
    const Rect area = viewport.CanvasArea();
    EXPECT_NEAR(area.x, c.area.x, 1e-3f);
    EXPECT_NEAR(area.y, c.area.y, 1e-3f);
    EXPECT_NEAR(area.width, c.area.width, 1e-3f);
    EXPECT_NEAR(area.height, c.area.height, 1e-3f);
  }

  // The engine's screens follow the picture's shape; the camera shows the same width, more height.
  HeadlessApp app;
  app.EnableRendering(1080, 2400).enabled = false;
  EXPECT_EQ(CanvasSize(), (Vec2{1080, 2400}));
  GameObject* object = CreateGameObject("Camera");
  auto* camera = object->AddComponent<Camera>();
  camera->orthographicSize = 9.6f;  // 100 canvas pixels per world unit
  const Vec3 topLeft = camera->ScreenToWorld({0, 2400});
  EXPECT_NEAR(topLeft.x, -5.4f, 1e-4f);
  EXPECT_NEAR(topLeft.y, 12, 1e-4f);
}

TEST(Camera, MainIsTheLatestEnabledOne) {
  HeadlessApp app;
  EXPECT_EQ(Camera::Main(), nullptr);
  auto* first = CreateGameObject("A")->AddComponent<Camera>();
  auto* second = CreateGameObject("B")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), second);
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), first);
}

}  // namespace
