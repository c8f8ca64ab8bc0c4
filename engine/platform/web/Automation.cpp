// The page drives the game by name, as input scripts and --dump-ui do on the
// desktop, or by a finger at a point where a tap will not do (a hold, a drag): tests, store
// screenshots and the benchmark page call these through Module.ccall.
#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>

#include "engine/app/SdlApp.h"
#include "engine/app/TapTarget.h"
#include "engine/input/Input.h"
#include "engine/platform/WebApp.h"
#include "engine/ui/ActiveControls.h"

namespace {

std::string gAnswer;  // the last answer, read by the page before the next call

engine::Engine* RunningEngine() {
  engine::SdlApp* app = engine::platform::RunningApp();
  return app ? app->engine() : nullptr;
}

}  // namespace

extern "C" {

/// Frames run so far; 0 before the first.
EMSCRIPTEN_KEEPALIVE double tavrin_frame() {
  engine::Engine* engine = RunningEngine();
  return engine ? static_cast<double>(engine->time().frameCount) : 0;
}

/// What a tap can reach now, as JSON.
EMSCRIPTEN_KEEPALIVE const char* tavrin_dump_ui() {
  engine::Engine* engine = RunningEngine();
  gAnswer = engine::ui::ControlsJson(
      engine ? engine::ReachableControls(engine->input()) : std::vector<engine::ui::ControlInfo>{},
      engine ? engine->time().frameCount : 0);
  return gAnswer.c_str();
}

/// Every active control, in reach or not (under the tutorial's panel, say), as JSON: for reading what the
/// screen shows, not for choosing what to tap.
EMSCRIPTEN_KEEPALIVE const char* tavrin_active_controls() {
  engine::Engine* engine = RunningEngine();
  gAnswer = engine::ui::ControlsJson(engine ? engine::ui::ActiveControls() : std::vector<engine::ui::ControlInfo>{},
                                     engine ? engine->time().frameCount : 0);
  return gAnswer.c_str();
}

/// Taps the control named `path`: pressed on the next frame, released on the one after.
EMSCRIPTEN_KEEPALIVE const char* tavrin_tap(const char* path) {
  engine::SdlApp* app = engine::platform::RunningApp();
  nlohmann::json answer = {{"ok", false}};
  if (!app || !app->engine()) {
    answer["error"] = "the game has not started";
  } else {
    const auto point = engine::FindTapPoint(path ? path : "", app->engine()->input());
    if (const auto* why = std::get_if<std::string>(&point)) {
      answer["error"] = *why;
    } else {
      app->QueueTap(std::get<engine::Vec2>(point));
      answer["ok"] = true;
    }
  }
  gAnswer = answer.dump();
  return gAnswer.c_str();
}

/// The engine's time per step since the last call, as JSON: {"steps", "meanMs", "worstMs"}.
EMSCRIPTEN_KEEPALIVE const char* tavrin_step_times() {
  const engine::platform::StepTimes times = engine::platform::TakeStepTimes();
  gAnswer = nlohmann::json{{"steps", times.steps}, {"meanMs", times.meanMs}, {"worstMs", times.worstMs}}.dump();
  return gAnswer.c_str();
}

/// Frames of a fixed step per shown frame from now on, as ?fast= sets at the start: a benchmark gets to
/// its scene fast, then measures it as a player sees it (1).
EMSCRIPTEN_KEEPALIVE void tavrin_set_fast(int frames) {
  if (engine::SdlApp* app = engine::platform::RunningApp()) app->SetFastFrames(std::clamp(frames, 1, 64));
}

/// The finger at a canvas point counted from the top-left corner, as input scripts and the dump count it:
/// `kind` is press, move or release, and the next frame sees it. For a hold or a drag, which a tap cannot do.
EMSCRIPTEN_KEEPALIVE const char* tavrin_pointer(const char* kind, double x, double y) {
  engine::Engine* engine = RunningEngine();
  const std::string_view what = kind ? kind : "";
  nlohmann::json answer = {{"ok", false}};
  if (!engine) {
    answer["error"] = "the game has not started";
  } else if (what != "press" && what != "move" && what != "release") {
    answer["error"] = "the kind is press, move or release, not \"" + std::string(what) + "\"";
  } else {
    engine::Input& input = engine->input();
    const engine::Vec2 at{static_cast<float>(x), input.canvasHeight() - static_cast<float>(y)};
    if (what == "press")
      input.PointerPress(at);
    else if (what == "move")
      input.PointerMove(at);
    else
      input.PointerRelease(at);
    answer["ok"] = true;
  }
  gAnswer = answer.dump();
  return gAnswer.c_str();
}

}  // extern "C"
