#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/SdlApp.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Records what the game saw of the pointer and keys.
class InputProbe : public Component {
 public:
  static inline bool pressed = false, back = false;
  static inline Vec2 at{};
  static inline int targetSeen = 0;
  void Update() override {
    Input& input = Engine::Current().input();
    if (input.GetPointerDown()) {
      pressed = true;
      at = input.PointerPosition();
    }
    if (input.GetKeyDown(KeyCode::Escape)) back = true;
    targetSeen = Time::TargetFrameRate();
  }
};

// Runs a window on SDL's dummy video driver: no display needed.
TEST(SdlApp, MouseBecomesThePointerOnTheCanvasAndBackReachesTheGame) {
  AppOptions options;
  options.frames = 3;
  options.windowWidth = 540;
  options.windowHeight = 960;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");  // whatever the environment says
  SdlApp app(options);
  ASSERT_TRUE(app.Open());

  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 135;  // a quarter across, a quarter down the window
  down.button.y = 240;
  SDL_PushEvent(&down);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&key);

  EXPECT_EQ(app.Run([](Engine&) {
    Time::SetTargetFrameRate(120);
    CreateGameObject("Probe")->AddComponent<InputProbe>();
  }),
            0);
  EXPECT_TRUE(InputProbe::pressed);
  EXPECT_NEAR(InputProbe::at.x, 270, 1);   // canvas pixels
  EXPECT_NEAR(InputProbe::at.y, 1440, 1);  // from the bottom
  EXPECT_TRUE(InputProbe::back);
  EXPECT_EQ(InputProbe::targetSeen, 120);
}

}  // namespace
