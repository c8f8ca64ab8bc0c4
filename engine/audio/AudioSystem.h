#pragma once
#include <SDL_audio.h>

#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixer.h"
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

  Voice Play(const AudioClip& clip, bool loop, MixerGroup group, float volume);
  bool IsPlaying(const Voice& voice) const;
  void Stop(const Voice& voice);
  void SetVolume(const Voice& voice, float volume);

 private:
  struct Channel {
    std::uint64_t ticket = 0;
    MixerGroup group = MixerGroup::SFX;
    float volume = 1;
  };
  void GoSilent(LogLevel level, const char* reason);
  bool Owns(const Voice& voice) const;
  int FreeChannel();
  void Apply(int channel);

  const TimeState& time_;
  AudioMixer mixer_;
  bool subsystem_ = false;
  bool open_ = false;
  int rate_ = 44100;
  SDL_AudioFormat format_ = AUDIO_S16SYS;
  int channelCount_ = 2;
  std::vector<Channel> channels_;
  std::uint64_t nextTicket_ = 1;
};

}  // namespace engine
