/*
 * Runs a small scene without a display, saves a picture and reads single pixels back from the PNG.
 * The scene is a plain green background plus a marker that draws red where the pointer went down,
 * so one pixel tells whether input and drawing agree on a place. The press comes either straight
 * from the headless app or from a script replayed by RunApp.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/app/HeadlessApp.h"
#include "engine/app/RunApp.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

namespace {

std::filesystem::path TempFile(const char* name) { return std::filesystem::temp_directory_path() / name; }

// Owns the loaded surface and frees it once, so it is not meant to be copied. The surface is null
// if loading failed; check that before calling At.
struct Png {
  SDL_Surface* surface;
  explicit Png(const std::filesystem::path& file) : surface(IMG_Load(file.c_str())) {}
  ~Png() { SDL_FreeSurface(surface); }
  Color At(int x, int y) const {
    Color c;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    // Copied bytewise because a pixel may take fewer than four bytes and need not be aligned for a
    // Uint32. Rows are found by pitch, as they can be padded.
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
};

// Marks where the pointer went down: a red square, 100 canvas pixels wide.
class PressMarker : public Component, public OverlayPainter {
 public:
  // Stays set after the release, so the marker is still drawn in the last frame, the one that is
  // saved.
  bool pressed = false;
  Vec2 at{};
  // Paired with the removal in OnDisable, so the render system does not keep a pointer to a
  // disabled marker.
  void OnEnable() override { RenderSystem::AddOverlay(this); }
  void OnDisable() override { RenderSystem::RemoveOverlay(this); }
  void Update() override {
    if (Engine::Current().input().GetPointerDown()) {
      pressed = true;
      at = Engine::Current().input().PointerPosition();
    }
  }
  void PaintOverlay(Renderer& r) override {
    if (pressed) r.DrawRect({at.x - 50, at.y - 50, 100, 100}, ShapeStyle::Solid({255, 0, 0, 255}));
  }
};

void BuildMarkerScene(Engine& engine) {
  // The name must be registered before LoadScene can find it.
  engine.scenes().RegisterScene("Marker", [](Scene&) {
    CreateGameObject("Camera")->AddComponent<Camera>()->backgroundColor = {10, 200, 30, 255};
    CreateGameObject("Marker")->AddComponent<PressMarker>();
  });
  engine.scenes().LoadScene("Marker");
}

TEST(Screenshot, HeadlessAppWritesThePngWithTheFrameDrawn) {
  const auto file = TempFile("tavrin_headless_shot.png");
  // Clears the result of an earlier run, which could otherwise make a failed save look like a
  // success.
  std::filesystem::remove(file);
  HeadlessApp app;
  BuildMarkerScene(app.engine());
  app.Press({100, 1820});  // near the top-left corner, engine convention
  app.RunFrames(2);
  ASSERT_TRUE(app.SaveScreenshot(file.string()));
  const Png png(file);
  ASSERT_NE(png.surface, nullptr);
  EXPECT_EQ(png.surface->w, 1080);
  EXPECT_EQ(png.surface->h, 1920);
  EXPECT_EQ(png.At(100, 100), (Color{255, 0, 0, 255}));    // the marker, counted from the top
  EXPECT_EQ(png.At(540, 960), (Color{10, 200, 30, 255}));  // the camera's background
  // The mirror image of the marker's place: an upside-down picture would be red here.
  EXPECT_EQ(png.At(100, 1819), (Color{10, 200, 30, 255}));
}

// --screenshot with --input: the replayed press lands where the file says, counted from the top.
TEST(Screenshot, RunAppReplaysInputIntoTheSavedFrame) {
  const auto shot = TempFile("tavrin_runapp_shot.png");
  const auto input = TempFile("tavrin_runapp_input.txt");
  std::filesystem::remove(shot);
  std::ofstream(input) << "# one tap\n3 900 300 press\n4 900 300 release\n";
  AppOptions options;
  options.screenshot = shot.string();
  // One frame more than the script uses, so both of its events are replayed before the picture is
  // saved.
  options.frames = 5;
  options.inputFile = input.string();
  ASSERT_EQ(RunApp(options, BuildMarkerScene), 0);
  const Png png(shot);
  ASSERT_NE(png.surface, nullptr);
  EXPECT_EQ(png.surface->w, 1080);
  EXPECT_EQ(png.surface->h, 1920);
  EXPECT_EQ(png.At(900, 300), (Color{255, 0, 0, 255}));
  EXPECT_EQ(png.At(900, 1620), (Color{10, 200, 30, 255}));  // not mirrored to the bottom
}

// A tall window shoots a tall picture: the canvas grows with it, edge to edge, and a point of the
// script keeps its distance from the top.
TEST(Screenshot, TheWindowSizeSetsThePictureSize) {
  const auto shot = TempFile("tavrin_runapp_tall.png");
  const auto input = TempFile("tavrin_runapp_tall.txt");
  std::filesystem::remove(shot);
  std::ofstream(input) << "3 900 300 press\n4 900 300 release\n";
  AppOptions options;
  options.screenshot = shot.string();
  options.frames = 5;
  options.inputFile = input.string();
  options.windowWidth = 540;
  options.windowHeight = 1200;
  ASSERT_EQ(RunApp(options, BuildMarkerScene), 0);
  const Png png(shot);
  ASSERT_NE(png.surface, nullptr);
  EXPECT_EQ(png.surface->w, 1080);
  // The canvas stays 1080 wide, twice the window, so its height becomes 2 * 1200 = 2400.
  EXPECT_EQ(png.surface->h, 2400);
  EXPECT_EQ(png.At(900, 300), (Color{255, 0, 0, 255}));
  EXPECT_EQ(png.At(540, 2390), (Color{10, 200, 30, 255}));  // the camera's background, no bar
}

TEST(Screenshot, BadInputFileStopsTheRun) {
  AppOptions options;
  options.screenshot = TempFile("tavrin_never.png").string();
  options.inputFile = "/nonexistent/input.txt";
  // RunApp is called directly, without the flag parser, so it has to notice the missing file
  // itself and report it through its exit code.
  EXPECT_EQ(RunApp(options, BuildMarkerScene), 2);
}

}  // namespace
