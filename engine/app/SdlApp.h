#pragma once
#include <cstdint>
#include <functional>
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

 private:
  void HandleEvent(const SDL_Event& event, Engine& engine);
  /// Window points (mouse) or 0..1 of the window (touch) to canvas pixels.
  Vec2 PointsToCanvas(float x, float y) const;
  Vec2 NormalizedToCanvas(float x, float y) const;
  void UpdateViewport();
  void SetPaused(bool paused, Engine& engine);
  void WaitWhilePaused(Engine& engine);

  AppOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  RenderSystem* render_ = nullptr;  // the running engine's
  CanvasViewport viewport_;
  std::optional<InputScript> script_;
  TextInputRequests textRequests_;
  std::int64_t primaryFinger_ = -1;  // the finger that acts as the pointer
  bool paused_ = false;
  bool closing_ = false;
  bool videoStarted_ = false;
};

}  // namespace engine
