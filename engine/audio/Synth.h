#pragma once
#include <cstdint>
#include <vector>

namespace engine::synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

/// Attack, decay and release in seconds; sustain as a share of the peak.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
};

/// One tone: held for `length` seconds from `start`, then released.
struct Note {
  float start = 0;
  float length = 0.1f;
  float frequency = 440;   // Hz
  float endFrequency = 0;  // slides to this by the end of the hold; 0 keeps the pitch
  Wave wave = Wave::Square;
  float volume = 0.3f;  // peak, 0..1
  Envelope envelope{};
  float duty = 0.5f;  // square waves: the share of each cycle spent high
};

/// A note from its parts, in the order scores are written.
inline Note Tone(float start, float length, float hz, Wave wave, float volume, Envelope envelope, float endHz = 0,
                 float duty = 0.5f) {
  return Note{start, length, hz, endHz, wave, volume, envelope, duty};
}

/// A short piece: notes laid on a timeline of `length` seconds. In a loop,
/// whatever sounds past the end wraps round to the start, so it repeats
/// without a seam.
struct Score {
  float length = 1;
  bool loop = false;
  std::vector<Note> notes;

  Score& Add(const Note& note) {
    notes.push_back(note);
    return *this;
  }
};

/// The frequency of a MIDI note number (69 is A4, 440 Hz).
float MidiToHz(float midiNote);

/// Renders the score to mono samples in -1..1 (scaled down if the notes pile up past full level).
std::vector<float> Render(const Score& score, int sampleRate);

}  // namespace engine::synth
