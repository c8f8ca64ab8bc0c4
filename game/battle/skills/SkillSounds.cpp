/*
 * Describes the skills' four sounds as short scores of synthesised tones and turns each score into
 * an audio clip. The small functions only lay out the tones; Create passes their scores to the
 * synthesiser and returns the finished clips together.
 */
#include "game/battle/skills/SkillSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace Tavrin::GamePlay {
namespace {

using engine::synth::Envelope;
using engine::synth::Note;
using engine::synth::Score;
using engine::synth::Tone;
using engine::synth::Wave;

Score Poison() {
  Score s{0.7f};
  s.Add(Tone(0, 0.05f, 3000, Wave::Noise, 0.3f, {0.001f, 0.03f, 0.2f, 0.03f}, 1800));  // the glass
  // Five bubbles start 0.11 apart, from 0.08 to 0.52, so the last one, 0.06 long, ends at 0.58,
  // inside the 0.7 score. The i % 3 makes their pitches 300, 360, 420, 300, 360.
  for (int i = 0; i < 5; ++i) {                                                        // bubbles rising
    const float t = 0.08f + 0.11f * static_cast<float>(i);
    s.Add(
        Tone(t, 0.06f, 300 + 60.0f * static_cast<float>(i % 3), Wave::Sine, 0.22f, {0.005f, 0.03f, 0.3f, 0.03f}, 700));
  }
  return s;
}

Score Drop() {
  Score s{1.0f};
  s.Add(Tone(0, 0.95f, 1500, Wave::Sine, 0.18f, {0.05f, 0.1f, 0.9f, 0.05f}, 450));
  return s;
}

Score Fuse() {
  Score s{1.0f};
  s.Add(Tone(0, 0.95f, 6000, Wave::Noise, 0.1f, {0.02f, 0.1f, 0.8f, 0.05f}, 5000));
  s.Add(Tone(0, 0.95f, 2200, Wave::Square, 0.03f, {0.02f, 0.1f, 0.6f, 0.05f}, 2600));
  return s;
}

Score Explosion() {
  Score s{1.1f};
  s.Add(Tone(0, 0.5f, 1200, Wave::Noise, 0.5f, {0.002f, 0.25f, 0.3f, 0.4f}, 200));
  s.Add(Tone(0, 0.45f, 110, Wave::Sine, 0.6f, {0.002f, 0.2f, 0.5f, 0.35f}, 38));
  s.Add(Tone(0, 0.08f, 220, Wave::Square, 0.25f, {0.001f, 0.05f, 0.2f, 0.05f}, 90));
  return s;
}

}  // namespace

SkillSounds SkillSounds::Create() {
  // The braces fill the fields by position, so this order must match the struct: poison, drop,
  // fuse, explosion.
  return {engine::AudioClip::Synthesize("SkillPoison", Poison()), engine::AudioClip::Synthesize("SkillDrop", Drop()),
          engine::AudioClip::Synthesize("SkillFuse", Fuse()),
          engine::AudioClip::Synthesize("SkillExplosion", Explosion())};
}

}  // namespace Tavrin::GamePlay
