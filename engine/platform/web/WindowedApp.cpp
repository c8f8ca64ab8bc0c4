// The browser's frame loop: one frame each time the page is drawn
// (requestAnimationFrame), no blocking loop; a hidden page pauses the game as a
// phone pauses an app in the background.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/app/SdlApp.h"
#include "engine/log/Log.h"
#include "engine/platform/SaveFiles.h"
#include "engine/platform/WebApp.h"
#include "engine/platform/WindowedApp.h"

namespace engine::platform {
namespace {

SdlApp* gApp = nullptr;  // lives as long as the page
StepTimes gTimes;        // since the page last took them
double gTotalMs = 0;

void Tick() {
  // A committed save reaches IndexedDB before the game goes on.
  if (SavesInFlight()) return;
  const double start = emscripten_get_now();
  const SdlApp::Step step = gApp->RunStep(start / 1000.0);
  if (step == SdlApp::Step::Ran) {
    const double ms = emscripten_get_now() - start;
    ++gTimes.steps;
    gTotalMs += ms;
    if (ms > gTimes.worstMs) gTimes.worstMs = ms;
  }
  if (step == SdlApp::Step::Done || step == SdlApp::Step::Failed) {
    gApp->Finish();
    emscripten_cancel_main_loop();
    Log::Info("The game has ended");
  }
  FlushSaves();
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  // No frame comes while the page is hidden: the game hears of it now, and what it saves goes out now.
  gApp->SetPaused(event->hidden != 0);
  FlushSaves();
  return EM_FALSE;
}

}  // namespace

std::optional<int> RunWindowed(const AppOptions& options, const std::function<void(Engine&)>& startGame) {
  gApp = new SdlApp(options);
  if (!gApp->Open()) {
    Log::Error("The game could not draw on the page");
    return 1;  // nothing headless to fall back on: it would never give the page back
  }
  gApp->Start(startGame);
  FlushSaves();
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibility);
  emscripten_set_main_loop(&Tick, 0, EM_FALSE);
  return 0;
}

SdlApp* RunningApp() { return gApp; }

StepTimes TakeStepTimes() {
  StepTimes taken = gTimes;
  if (taken.steps > 0) taken.meanMs = gTotalMs / taken.steps;
  gTimes = {};
  gTotalMs = 0;
  return taken;
}

}  // namespace engine::platform
