#pragma once

namespace engine {

/// Runs every live tween; the frame loop advances it once per frame.
class TweenManager {
 public:
  void Advance(float deltaTime, float unscaledDeltaTime);
};

}  // namespace engine
