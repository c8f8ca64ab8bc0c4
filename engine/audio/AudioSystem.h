#pragma once
#include <SDL_audio.h>

#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/MasterLimiter.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

class AudioClip;

/// A sound that a source started: its channel, and a ticket that tells it
/// from later sounds on the same channel.
struct Voice {
  int channel = -1;          // -1 without a device
  std::uint64_t ticket = 0;  // 0: nothing started
  double silentEnd = 0;      // without a device: the real time its clip ends
  bool loop = false;
};

/// The engine's sound output on SDL_mixer, with the mixer's two groups.
/// Voices are summed in floating point, so nothing clips inside the sum; the
/// master bus then goes through a soft limiter. Stacked copies of one clip are
/// turned down (the k-th live copy at 1/sqrt(k)) and capped, and the music
/// ducks a few decibels under dense effects.
/// Without a device (the dummy driver, or a device that will not open) it
/// says so once in the log and plays silently: sounds still last their clip's
/// length on real time, so code that waits for them works the same.
class AudioSystem final : public EngineSystem {
 public:
  explicit AudioSystem(const TimeState& time);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// The engine's audio; the first use adds it to the engine (and opens the device).
  static AudioSystem& Of(Engine& engine);
  static AudioSystem& Current() { return Of(Engine::Current()); }

  bool silent() const { return !open_; }
  AudioMixer& mixer() { return mixer_; }

  // The device's sample format, for clips to convert into before they play.
  int sampleRate() const { return rate_; }
  SDL_AudioFormat format() const { return format_; }
  int channelCount() const { return channelCount_; }

  /// Live copies of one clip at most: a further copy replaces the oldest.
  static constexpr int kMaxCopiesPerClip = 4;
  /// The music ducks by up to this much while many effects sound at once.
  static constexpr float kMaxDuckDecibels = -5;

  Voice Play(const AudioClip& clip, bool loop, MixerGroup group, float volume);
  bool IsPlaying(const Voice& voice) const;
  void Stop(const Voice& voice);
  void SetVolume(const Voice& voice, float volume);

  /// How far the music is ducked right now, in decibels (0 or below).
  float musicDuckDecibels() const { return duckDecibels_; }

  void AfterUpdate() override;

 private:
  struct Channel {
    std::uint64_t ticket = 0;
    MixerGroup group = MixerGroup::SFX;
    float volume = 1;
    const AudioClip* clip = nullptr;
    float copyGain = 1;
  };
  static void LimitMaster(void* self, Uint8* stream, int bytes);
  int ChannelFor(const AudioClip& clip, float& copyGain);
  void GoSilent(LogLevel level, const char* reason);
  bool Owns(const Voice& voice) const;
  int FreeChannel();
  void Apply(int channel);

  const TimeState& time_;
  AudioMixer mixer_;
  bool subsystem_ = false;
  bool open_ = false;
  int rate_ = 44100;
  SDL_AudioFormat format_ = AUDIO_F32SYS;
  int channelCount_ = 2;
  std::vector<Channel> channels_;
  MasterLimiter limiter_;
  float duckDecibels_ = 0;
  std::uint64_t nextTicket_ = 1;
};

}  // namespace engine
