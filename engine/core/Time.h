#pragma once
#include <cstdint>

namespace engine {

/// The clocks of one engine. Game time follows the time scale; real time does not.
struct TimeState {
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;  // a long stall is not replayed in full

  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;          // game seconds since start
  double unscaledTime = 0;  // real seconds since start
  double fixedTime = 0;
  std::uint64_t frameCount = 0;
  int targetFrameRate = -1;  // -1: the platform's default pace
  bool inFixedStep = false;
};

/// Static view of the current engine's clocks, for game code.
class Time {
 public:
  /// Seconds of game time this frame (the fixed step inside FixedUpdate).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime() { return TimeState::kFixedDeltaTime; }
  static float TimeScale();
  /// 0 stops game time; negative values are taken as 0.
  static void SetTimeScale(float scale);
  static double GameTime();
  static double RealTime();
  static std::uint64_t FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
