#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/render/Camera.h"
#include "engine/render/Viewport.h"

using namespace engine;

namespace {

// A window pixel goes to the canvas (through the letterbox), to the world and back.
TEST(Camera, WindowToWorldRoundTripThroughTheLetterbox) {
  struct Case {
    int width, height;  // output pixels
    Vec2 windowPixel;
  };
  const Case cases[] = {{1080, 1920, {100, 200}}, {540, 960, {270, 10}},   {1000, 1000, {500, 900}},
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
  camera->orthographicSize = 9.6f;  // 100 canvas pixels per world unit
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
