#include "engine/app/RunApp.h"

#include <atomic>

#include "engine/app/HeadlessApp.h"
#include "engine/app/InputScript.h"
#include "engine/app/TapTarget.h"
#include "engine/log/Log.h"
#include "engine/platform/WindowedApp.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Viewport.h"
#include "engine/ui/ActiveControls.h"

namespace engine {
namespace {

std::atomic<bool> g_quit{false};

int RunHeadless(const AppOptions& options, const std::function<void(Engine&)>& startGame) {
  if (options.dumpUi && options.frames <= 0) {
    Log::Error("--dump-ui goes with --frames N, the frame whose controls it lists");
    return 2;
  }
  std::optional<InputScript> script;
  if (!options.inputFile.empty()) {
    script = InputScript::Load(options.inputFile);
    if (!script) return 2;
  }
  const bool shoot = !options.screenshot.empty();
  const int frames = options.frames > 0 ? options.frames : (shoot ? 1 : 0);
  HeadlessApp app(options.frameStep);
  // The window's size on a screen of two pixels a point: 540 x 960 points are 1080 x 1920, and the
  // screens are laid out for that shape whether or not a picture is taken.
  const int width = options.windowWidth * 2, height = options.windowHeight * 2;
  app.engine().input().SetCanvasHeight(CanvasViewport::CanvasHeightFor(width, height));
  RenderSystem* render = nullptr;
  if (shoot) {
    render = &app.EnableRendering(width, height);
    render->enabled = false;  // only the saved frame is drawn
    if (!render->offscreen()->ok()) return 1;
  }
  startGame(app.engine());
  for (int frame = 1; frames == 0 || frame <= frames; ++frame) {
    if (QuitRequested()) break;
    if (script && script->Apply(static_cast<std::uint64_t>(frame), app.engine().input())) return 2;
    if (render && frame == frames) render->enabled = true;
    app.RunFrames(1);
  }
  if (options.dumpUi)
    fmt::print("{0}\n", ui::ControlsJson(ReachableControls(app.engine().input()), static_cast<std::uint64_t>(frames)));
  app.engine().ApplicationQuit();
  if (!render) return 0;
  if (!render->enabled) render->DrawFrame();  // the game quit early: save what it shows now
  if (!render->offscreen()->SavePng(options.screenshot)) return 1;
  fmt::print("Screenshot written: {0}\n", options.screenshot);  // the answer to the command, not a log line
  return 0;
}

}  // namespace

void RequestQuit() { g_quit = true; }
bool QuitRequested() { return g_quit; }

int RunApp(const AppOptions& options, const std::function<void(Engine&)>& startGame) {
  g_quit = false;
  if (!startGame) {
    Log::Error("RunApp: there is no game to start");
    return 1;
  }
  if (options.headless || !options.screenshot.empty() || options.dumpUi) return RunHeadless(options, startGame);
  if (const std::optional<int> code = platform::RunWindowed(options, startGame)) return *code;
  Log::Warning("No window could be opened; running headless instead");
  return RunHeadless(options, startGame);
}

}  // namespace engine
