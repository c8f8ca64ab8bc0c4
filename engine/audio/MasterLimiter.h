#pragma once
#include <cstddef>

namespace engine {

/// The soft limiter on the master bus, after music and effects are summed.
/// Below the knee it passes samples untouched; above it the level bends
/// smoothly towards the ceiling and never reaches it. The gain follows the
/// loudest channel of each frame at once (so nothing passes above the ceiling)
/// and recovers over `releaseSeconds`, so a burst of hits is turned down as a
/// whole instead of being squared off into flat runs.
class MasterLimiter {
 public:
  static constexpr float kKneeDecibels = -6;
  static constexpr float kCeilingDecibels = -1.5f;

  explicit MasterLimiter(int sampleRate = 44100, float releaseSeconds = 0.15f);

  /// Limits interleaved float samples in place.
  void Process(float* samples, std::size_t frames, int channels);

  /// The output level for an input peak (both as amplitudes): the curve.
  static float Shape(float peak);
  /// The gain applied to the last frame processed, 0..1.
  float gain() const { return gain_; }

 private:
  float release_;  // per-frame factor towards the recovered envelope
  float envelope_ = 0;
  float gain_ = 1;
};

}  // namespace engine
