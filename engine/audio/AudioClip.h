#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine {

/// A sound held in memory in the output device's own format, converted when
/// the clip is made, so playing it never waits on decoding. Without a device
/// a clip keeps only its name and length.
class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// A clip of mono samples in -1..1 at `sampleRate`.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> samples, int sampleRate);
  /// A clip rendered from a score at the device's rate (not rendered at all without a device).
  static std::shared_ptr<AudioClip> Synthesize(std::string name, const synth::Score& score);

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

  std::string name_;
  float length_;
  std::vector<std::uint8_t> pcm_;  // what chunk_ plays; the chunk does not own it
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine
