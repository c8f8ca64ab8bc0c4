#include "engine/audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {
const float kKnee = AudioMixer::DecibelsToGain(MasterLimiter::kKneeDecibels);
const float kCeiling = AudioMixer::DecibelsToGain(MasterLimiter::kCeilingDecibels);
}  // namespace

MasterLimiter::MasterLimiter(int sampleRate, float releaseSeconds)
    : release_(std::exp(-1.0f / (std::max(releaseSeconds, 1e-3f) * static_cast<float>(std::max(sampleRate, 1))))) {}

float MasterLimiter::Shape(float peak) {
  if (peak <= kKnee) return peak;
  // tanh keeps the slope 1 at the knee and flattens towards the ceiling.
  const float room = kCeiling - kKnee;
  return kKnee + room * std::tanh((peak - kKnee) / room);
}

void MasterLimiter::Process(float* samples, std::size_t frames, int channels) {
  const std::size_t width = static_cast<std::size_t>(std::max(channels, 1));
  for (std::size_t f = 0; f < frames; ++f) {
    float* frame = samples + f * width;
    float peak = 0;
    for (std::size_t c = 0; c < width; ++c) peak = std::max(peak, std::fabs(frame[c]));
    // Instant attack, slow release: the envelope never sits below this frame's peak.
    envelope_ = std::max(peak, envelope_ * release_);
    gain_ = envelope_ > kKnee ? Shape(envelope_) / envelope_ : 1.0f;
    if (gain_ < 1)
      for (std::size_t c = 0; c < width; ++c) frame[c] *= gain_;
  }
}

}  // namespace engine
