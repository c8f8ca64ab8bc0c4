/*
 * Renders a score into mono samples by adding up its notes, each a wave times a volume times an
 * envelope level. Render takes the notes in order and asks Oscillator for the wave at a phase and
 * Level for the envelope at a time. Noise notes draw from one generator shared by the whole
 * render, so their order in the score affects the result.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace engine::synth {
namespace {

// A fixed-seed generator, so noise sounds the same on every run.
class Noise {
 public:
  // A xorshift step. The state starts nonzero and so never becomes 0, where it would stay; the
  // division maps it to about -1..1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_ = 0x9E3779B9u;
};

// One cycle of a periodic wave; noise is made by the caller.
float Oscillator(Wave wave, double phase, float duty) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(2 * std::numbers::pi * p));
    case Wave::Square: return p < duty ? 1.0f : -1.0f;
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Saw: return static_cast<float>(2 * p - 1);
    case Wave::Noise: break;
  }
  return 0;
}

float Level(const Envelope& e, float t, float held) {
  if (t < 0) return 0;
  float level;
  if (t < e.attack) {
    level = t / e.attack;
  } else if (t < e.attack + e.decay) {
    // Falls in a line from 1 to the sustain level: with the default envelope, t = 0.03 is halfway
    // through the decay and gives 1 - 0.3 * 0.5 = 0.85.
    level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
  } else {
    level = e.sustain;
  }
  // Also ends the recursion below, which passes held as both times.
  if (t <= held) return level;
  // Released: fade from wherever the hold left it.
  const float atRelease = Level(e, held, held);
  const float r = (t - held) / std::max(e.release, 1e-4f);
  return r >= 1 ? 0 : atRelease * (1 - r);
}

}  // namespace

float MidiToHz(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f); }

std::vector<float> Render(const Score& score, int sampleRate) {
  const auto total =
      static_cast<std::size_t>(std::max(1.0, std::round(static_cast<double>(score.length) * sampleRate)));
  std::vector<float> out(total, 0.0f);
  Noise noise;
  const double dt = 1.0 / sampleRate;
  for (const Note& n : score.notes) {
    const float sounding = n.length + n.envelope.release;
    const auto first = static_cast<std::ptrdiff_t>(std::lround(n.start * sampleRate));
    const auto count = static_cast<std::ptrdiff_t>(std::lround(sounding * sampleRate));
    double phase = 0;
    float held = 0;  // noise changes value at the note's frequency, like an old sound chip
    for (std::ptrdiff_t i = 0; i < count; ++i) {
      const float t = static_cast<float>(static_cast<double>(i) * dt);
      const float slide = n.endFrequency > 0 ? std::min(t / std::max(n.length, 1e-4f), 1.0f) : 0;
      // Equal times cover equal musical intervals: halfway from 440 to 880 Hz is 440 * sqrt(2),
      // about 622 Hz.
      const float hz = n.endFrequency > 0 ? n.frequency * std::pow(n.endFrequency / n.frequency, slide) : n.frequency;
      const double before = phase;
      // Summed step by step, so a sliding pitch bends the wave without jumps.
      phase += hz * dt;
      if (n.wave != Wave::Noise) {
        held = Oscillator(n.wave, phase, n.duty);
      } else if (i == 0 || std::floor(phase) != std::floor(before)) {
        held = noise.Next();
      }
      std::ptrdiff_t at = first + i;
      if (score.loop) {
        // With 1000 samples in all, position 1010 lands on 10 and is added to what sounds there.
        at %= static_cast<std::ptrdiff_t>(total);
      } else if (at >= static_cast<std::ptrdiff_t>(total)) {
        break;
      }
      out[static_cast<std::size_t>(at)] += held * n.volume * Level(n.envelope, t, n.length);
    }
  }
  const float peak =
      std::accumulate(out.begin(), out.end(), 0.0f, [](float m, float s) { return std::max(m, std::fabs(s)); });
  if (peak > 1) {
    for (float& s : out) s /= peak;
  }
  return out;
}

}  // namespace engine::synth
