#pragma once
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

/// Plays a clip on its object, through one of the mixer's groups. Sound runs
/// on real time: the time scale does not stop it. Disabling the source stops it.
class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  MixerGroup outputGroup = MixerGroup::SFX;

  float volume() const { return volume_; }
  /// 0..1; values outside are clamped with a warning.
  void SetVolume(float volume);

  /// Plays `clip` from its start, cutting off whatever this source played.
  void Play();
  void Stop();
  bool isPlaying() const;

  void OnDisable() override { Stop(); }

 private:
  float volume_ = 1;
  Voice voice_;
};

}  // namespace engine
