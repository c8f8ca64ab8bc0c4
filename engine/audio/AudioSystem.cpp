/*
 * Opens the output device and plays clips on SDL_mixer channels, or only keeps time when there is
 * no device. The records in channels_ match the mixer's channels by index, and a Voice can act on
 * a channel only while their tickets agree. Play picks a channel, fills its record and starts it;
 * Apply turns that record, the group's gain and the duck into a channel volume. AfterUpdate moves
 * the duck, and LimitMaster works on the summed output.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
constexpr int kFirstChannelCount = 32;
constexpr int kMaxChannelCount = 256;
// Ducking: effects beyond this many at once pull the music down, this far per effect.
constexpr int kDuckFreeVoices = 3;
constexpr float kDuckDecibelsPerVoice = -1;
constexpr float kDuckAttackSeconds = 0.08f;
constexpr float kDuckReleaseSeconds = 0.6f;
}  // namespace

AudioSystem::AudioSystem(const TimeState& time) : time_(time) {
  mixer_.changed = [this](MixerGroup group) {
    for (std::size_t i = 0; i < channels_.size(); ++i)
      if (channels_[i].group == group) Apply(static_cast<int>(i));
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    GoSilent(LogLevel::Warning, SDL_GetError());
    return;
  }
  // Notes that the subsystem must be released, which happens once: GoSilent clears the flag, so
  // the destructor then skips it.
  subsystem_ = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::string_view(driver) == "dummy") {
    // The dummy driver swallows sound in real time on a thread of its own; better not to feed it.
    GoSilent(LogLevel::Info, "the dummy driver has no device");
    return;
  }
  // Float samples: the sum of many voices has room above full level until the limiter.
  if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
    GoSilent(LogLevel::Warning, Mix_GetError());
    return;
  }
  // The device may differ from what was asked for, so the real values are read back. The limiter
  // is rebuilt with that rate before the callback can use it, and attached only to float output
  // because it reads the stream as floats.
  Mix_QuerySpec(&rate_, &format_, &channelCount_);
  limiter_ = MasterLimiter(rate_);
  if (format_ == AUDIO_F32SYS) Mix_SetPostMix(&AudioSystem::LimitMaster, this);
  Mix_AllocateChannels(kFirstChannelCount);
  channels_.resize(kFirstChannelCount);
  open_ = true;
}

AudioSystem::~AudioSystem() {
  if (open_) {
    // The callback holds a pointer to this object, so it is detached first.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem& AudioSystem::Of(Engine& engine) {
  if (auto* existing = engine.GetSystem<AudioSystem>()) return *existing;
  return engine.AddSystem(std::make_unique<AudioSystem>(engine.time()));
}

void AudioSystem::GoSilent(LogLevel level, const char* reason) {
  Log::Once(level, fmt::format("Audio: no sound output ({0}); the game plays silently", reason ? reason : "unknown"));
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

Voice AudioSystem::Play(const AudioClip& clip, bool loop, MixerGroup group, float volume) {
  Voice voice;
  // Tickets only grow, so the lower of two belongs to the older sound; ChannelFor relies on this.
  voice.ticket = nextTicket_++;
  voice.loop = loop;
  if (!open_ || !clip.chunk()) {
    // The voice keeps channel -1 and is timed instead: a 2 s clip started at 10 s counts as
    // playing until 12 s.
    voice.silentEnd = time_.unscaledTime + clip.length();
    return voice;
  }
  float copyGain = 1;
  const int channel = ChannelFor(clip, copyGain);
  if (channel < 0) {
    Log::Once(LogLevel::Warning, "Audio: every channel is busy; a sound was dropped");
    return {};
  }
  // The clip's address serves only for comparison when copies are counted; it is not read through.
  channels_[static_cast<std::size_t>(channel)] = {voice.ticket, group, volume, &clip, copyGain};
  Apply(channel);  // before it starts, so the first samples already have the right level
  if (Mix_PlayChannel(channel, clip.chunk(), loop ? -1 : 0) < 0) {
    Log::Warning("Audio: \"{0}\" did not play: {1}", clip.name(), Mix_GetError());
    channels_[static_cast<std::size_t>(channel)].ticket = 0;
    return {};
  }
  voice.channel = channel;
  return voice;
}

int AudioSystem::ChannelFor(const AudioClip& clip, float& copyGain) {
  int copies = 0;
  int oldest = -1;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const Channel& c = channels_[i];
    // A sound that ended by itself keeps its ticket, so the mixer is asked too.
    if (c.clip != &clip || c.ticket == 0 || !Mix_Playing(static_cast<int>(i))) continue;
    ++copies;
    if (oldest < 0 || c.ticket < channels_[static_cast<std::size_t>(oldest)].ticket) oldest = static_cast<int>(i);
  }
  if (copies >= kMaxCopiesPerClip) {
    Mix_HaltChannel(oldest);
    channels_[static_cast<std::size_t>(oldest)].ticket = 0;
    // The halted copy no longer counts. With 4 live copies, 3 remain and the new one is the 4th,
    // at 1 / sqrt(4) = 0.5; the gains of the others stay as they were.
    copies = kMaxCopiesPerClip - 1;
  }
  // Copies of one clip add up in phase: turned down so a burst stays about as loud as a few.
  copyGain = 1.0f / std::sqrt(static_cast<float>(copies + 1));
  return FreeChannel();
}

// Called on SDL's audio thread. A frame is one float per channel, so 4096 bytes of stereo are 4096
// / (4 * 2) = 512 frames.
void AudioSystem::LimitMaster(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<AudioSystem*>(self);
  const auto frames =
      static_cast<std::size_t>(bytes) / (sizeof(float) * static_cast<std::size_t>(audio->channelCount_));
  audio->limiter_.Process(reinterpret_cast<float*>(stream), frames, audio->channelCount_);
}

void AudioSystem::AfterUpdate() {
  if (!open_) return;
  int effects = 0;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].group == MixerGroup::SFX && channels_[i].ticket != 0 && Mix_Playing(static_cast<int>(i)))
      ++effects;
  // Both values are zero or negative, so max picks the shallower duck: 5 effects give -2 dB, 8 or
  // more stop at -5 dB.
  const float target =
      std::max(kMaxDuckDecibels, static_cast<float>(std::max(0, effects - kDuckFreeVoices)) * kDuckDecibelsPerVoice);
  const float seconds = target < duckDecibels_ ? kDuckAttackSeconds : kDuckReleaseSeconds;
  // The share of the remaining distance to cover depends on elapsed time, so the pace does not
  // hang on the frame rate. In attack, a frame of 0.016 s covers 1 - e^-0.2, about 18%.
  const float step = 1.0f - std::exp(-time_.unscaledDeltaTime / seconds);
  const float next = duckDecibels_ + (target - duckDecibels_) * step;
  if (std::fabs(next - duckDecibels_) < 0.01f) return;
  duckDecibels_ = next;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].group == MixerGroup::BGM) Apply(static_cast<int>(i));
}

// Doubles the channels when all are playing, from 32 to 64, 128 and 256, and returns the first new
// one. At 256 it gives up with -1, and Play drops the sound.
int AudioSystem::FreeChannel() {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
  if (channels_.size() >= kMaxChannelCount) return -1;
  const std::size_t first = channels_.size();
  channels_.resize(first * 2);
  Mix_AllocateChannels(static_cast<int>(channels_.size()));
  return static_cast<int>(first);
}

// Keeps an old voice from stopping or changing a later sound on its channel. Voices without a
// channel never match, so Stop and SetVolume do nothing for them.
bool AudioSystem::Owns(const Voice& voice) const {
  return voice.channel >= 0 && static_cast<std::size_t>(voice.channel) < channels_.size() &&
         channels_[static_cast<std::size_t>(voice.channel)].ticket == voice.ticket;
}

bool AudioSystem::IsPlaying(const Voice& voice) const {
  if (voice.ticket == 0) return false;
  if (voice.channel < 0) return voice.loop || time_.unscaledTime < voice.silentEnd;
  return Owns(voice) && Mix_Playing(voice.channel);
}

void AudioSystem::Stop(const Voice& voice) {
  if (!Owns(voice)) return;
  Mix_HaltChannel(voice.channel);
  channels_[static_cast<std::size_t>(voice.channel)].ticket = 0;
}

void AudioSystem::SetVolume(const Voice& voice, float volume) {
  if (!Owns(voice)) return;
  channels_[static_cast<std::size_t>(voice.channel)].volume = volume;
  Apply(voice.channel);
}

void AudioSystem::Apply(int channel) {
  if (!open_) return;
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  const float duck = c.group == MixerGroup::BGM ? AudioMixer::DecibelsToGain(duckDecibels_) : 1.0f;
  // A group set above 0 dB has a gain over 1, hence the clamp. A second copy at full volume, with
  // no duck and its group at 0 dB, gets 0.707, or 91 of 128.
  const float level = std::clamp(c.volume * c.copyGain * duck * mixer_.Gain(c.group), 0.0f, 1.0f);
  Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

}  // namespace engine
