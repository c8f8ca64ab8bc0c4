#pragma once
#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

class RenderSystem;

/// Runs the engine without a window: fixed frame steps, scripted pointer
/// input. Tests, tools and balancing runs use it so a run repeats exactly.
class HeadlessApp {
 public:
  explicit HeadlessApp(float frameStep = 1.0f / 60.0f) : step_(frameStep) {}

  Engine& engine() { return engine_; }
  float frameStep() const { return step_; }
  void SetFrameStep(float seconds) { step_ = seconds; }

  void RunFrames(int count);
  /// Runs frames until `seconds` of real time have passed.
  void RunSeconds(double seconds);
  /// Runs frames until the condition holds; false if it never did within the limit.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames);

  // Pointer input at reference-canvas positions, seen by the next frame.
  void Press(Vec2 position) { engine_.input().PointerPress(position); }
  void Move(Vec2 position) { engine_.input().PointerMove(position); }
  void Release(Vec2 position) { engine_.input().PointerRelease(position); }
  /// Press, one frame held, release, one frame.
  void Tap(Vec2 position);

  /// Draws every frame from now on into an off-screen software surface of that
  /// size (no display needed); the existing one if rendering is already on.
  RenderSystem& EnableRendering(int width = 1080, int height = 1920);
  /// Draws the current state and writes it as a PNG; false (logged) on failure.
  bool SaveScreenshot(const std::string& file);

 private:
  void Step();

  Engine engine_;
  float step_;
};

}  // namespace engine
