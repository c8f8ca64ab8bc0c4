#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/app/AppOptions.h"
#include "engine/app/InputScript.h"
#include "engine/app/SdlTextEvents.h"
#include "engine/core/Engine.h"
#include "engine/render/Viewport.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class RenderSystem;

/// The windowed application: a resizable portrait window showing the reference
/// canvas letterboxed at the drawable size (sharp on HiDPI), mouse and touch as
/// the pointer, keys (the phone's back button as Escape), frames paced to
/// Time::TargetFrameRate(), and no work while minimised or in the background.
class SdlApp {
 public:
  explicit SdlApp(AppOptions options);
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  /// False (logged) when there is no display to open a window on.
  bool Open();
  /// Runs until the window closes or the game quits; the exit code.
  int Run(const std::function<void(Engine&)>& startGame);

  // The loop in steps, for a platform whose own loop calls the app once a frame (the browser's).
  /// Makes the engine and builds the game on it.
  void Start(const std::function<void(Engine&)>& startGame);
  enum class Step { Ran, Paused, Done, Failed };
  /// Handles the waiting events and runs one frame (or `fastFrames` of them) at time `now` in seconds.
  Step RunStep(double now);
  /// Tells the game it is quitting and frees the engine.
  void Finish();
  /// Pauses or resumes at once, from outside the event queue (a hidden page gets no more frames).
  void SetPaused(bool paused);
  Engine* engine() { return engine_.get(); }
  /// A tap at a canvas point: pressed on the next frame, released on the one after.
  void QueueTap(Vec2 point) { tapPress_ = point; }
  /// Frames of a fixed step run per step from now on (1: one frame of the time passed, as a player plays).
  void SetFastFrames(int frames) { options_.fastFrames = frames; }

 private:
  void HandleEvent(const SDL_Event& event, Engine& engine);
  /// Window points (mouse) or 0..1 of the window (touch) to canvas pixels.
  Vec2 PointsToCanvas(float x, float y) const;
  Vec2 NormalizedToCanvas(float x, float y) const;
  void UpdateViewport();
  void WaitWhilePaused(Engine& engine);

  AppOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Engine> engine_;  // made by Start; freed before the SDL renderer its textures belong to
  RenderSystem* render_ = nullptr;  // the running engine's
  CanvasViewport viewport_;
  std::optional<InputScript> script_;
  std::optional<Vec2> tapPress_, tapRelease_;
  TextInputRequests textRequests_;
  std::int64_t primaryFinger_ = -1;  // the finger that acts as the pointer
  std::uint64_t frame_ = 0;
  double last_ = 0;
  bool resync_ = true;  // the next frame's delta is one period, not the time since the last
  bool paused_ = false;
  bool closing_ = false;
  bool videoStarted_ = false;
};

}  // namespace engine
