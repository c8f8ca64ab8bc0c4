#pragma once
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/SoundBank.h"
#include "game/common/SingleInstance.h"

namespace Tavrin::GamePlay {

/// Picks and plays the battle, victory and defeat music.
class IngameBGMController : public engine::Component, public Game::SingleInstance<IngameBGMController> {
 public:
  std::vector<Audio::Clip> gameplayClips;
  std::vector<Audio::Clip> defeatClips;
  std::vector<Audio::Clip> VictoryClips;
  engine::AudioMixer* mixer = nullptr;
  engine::Ref<engine::AudioSource> source;  // the one on this object when not set

  void PlayIngameBGM();
  void PlayVictoryBGM();
  void PlayDefeatBGM();

  void Awake() override;
  void OnDestroy() override;

 private:
  /// Nothing for an empty list; otherwise a random clip of it, after "{what} at {index}".
  void Play(const std::vector<Audio::Clip>& clips, std::string_view what, bool loop);
};

}  // namespace Tavrin::GamePlay
