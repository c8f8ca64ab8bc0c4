/*
 * Starts, stops and adjusts one sound at a time for a component. The voice kept from the last Play
 * links the calls: ticket 0 means there is nothing to stop or adjust, and the audio system ignores
 * a voice whose channel has gone to a later sound.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  // Negated so that NaN fails the test too.
  if (!(volume >= 0 && volume <= 1)) {
    Log::Warning("AudioSource on \"{0}\": volume {1} is outside 0..1; clamped", gameObject().name, volume);
    volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
  }
  volume_ = volume;
  if (voice_.ticket) AudioSystem::Current().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource on \"{0}\": cannot play while disabled or inactive", gameObject().name);
    return;
  }
  if (!clip) {
    Log::Warning("AudioSource on \"{0}\": Play without a clip", gameObject().name);
    return;
  }
  AudioSystem& output = AudioSystem::Current();
  output.Stop(voice_);
  // May come back with ticket 0 when the sound was dropped.
  voice_ = output.Play(*clip, loop, outputGroup, volume_);
}

void AudioSource::Stop() {
  if (!voice_.ticket) return;
  AudioSystem::Current().Stop(voice_);
  voice_ = {};
}

bool AudioSource::isPlaying() const { return voice_.ticket && AudioSystem::Current().IsPlaying(voice_); }

}  // namespace engine
