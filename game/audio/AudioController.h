#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/SoundBank.h"
#include "game/common/SceneNames.h"
#include "game/common/SingleInstance.h"
#include "game/data/DataHooks.h"

namespace engine {
class Scene;
}

namespace Tavrin::Audio {

/// The mixer level for a linear volume: log10(volume) x `multiple` decibels;
/// 0 (or less) is minus infinity, which the mixer takes as silence.
float VolumeToDecibels(float volume, float multiple);

/// The game's one persistent sound-effect player and owner of the two volume
/// settings. Every interface sound is one of its cues, played on the first
/// free effect source. It also plays the lobby music loop in the scenes that
/// want it. Volumes live in the player's basic record (DataManager); without
/// a DataManager they are kept here.
class AudioController : public engine::Component,
                        public Game::SingleInstance<AudioController, Game::Creation::ON_DEMAND> {
 public:
  /// Plays the cue the player data asks for on the live controller; nothing without one.
  static void PlayDataSound(GamePlay::DataSound sound);

  /// Effect sources; when none are set, three are made under this object.
  std::vector<engine::Ref<engine::AudioSource>> _sfxSources;
  /// The mixer with "BGM" and "SFX"; the engine's own when not set.
  engine::AudioMixer* mixer = nullptr;
  float _multiple = 30;  // decibels per decade of linear volume

  // Cue clips; each one not set in the scene takes the sound bank's.
  Clip _goButton, _clickedButton, _clickedButtonError, _switchOn, _switchOff, _panelOn, _panelOff, _popupOn, _popupOff,
      _notificationNormal, _notificationWarning, _notificationSuccess, _upgradeSuccess, _equipItem, _craftItem, _coinUp,
      _coinDown, _coinIngame;

  /// The music source (made under this object when not set) and the lobby loop.
  engine::Ref<engine::AudioSource> _musicSource;
  Clip _lobbyMusic;
  /// Scenes that play the lobby loop when they become active; every other scene stops it.
  std::vector<std::string> _lobbyMusicScenes{std::string(SPLASH_SCENE), std::string(LOBBY_SCENE)};

  /// Plays `clip` once on the first effect source that is not playing; when
  /// all are busy, on the first one (cutting off its sound). Nothing for no clip.
  void PlayClip(const Clip& clip);
  void ClickButton() { Cue(&AudioController::_clickedButton); }
  void ClickErrorButton() { Cue(&AudioController::_clickedButtonError); }
  void SwitchOn() { Cue(&AudioController::_switchOn); }
  void SwitchOff() { Cue(&AudioController::_switchOff); }
  void PopupShow() { Cue(&AudioController::_popupOn); }
  void PopupClose() { Cue(&AudioController::_popupOff); }
  void NotificationNormal() { Cue(&AudioController::_notificationNormal); }
  void NotificationWarning() { Cue(&AudioController::_notificationWarning); }
  void NotificationSuccess() { Cue(&AudioController::_notificationSuccess); }
  void UpgradeSuccess() { Cue(&AudioController::_upgradeSuccess); }
  void EquipItem() { Cue(&AudioController::_equipItem); }
  void CraftItem() { Cue(&AudioController::_craftItem); }
  void CoinUp() { Cue(&AudioController::_coinUp); }
  void CoinDdropIngame() { Cue(&AudioController::_coinIngame); }
  void CoinDown() { Cue(&AudioController::_coinDown); }
  void GoGame() { Cue(&AudioController::_goButton); }

  /// Sets "BGM" from a 0..1 volume and stores it as the player's music
  /// volume; saves the record when `saveNow`.
  void SetBGMVolume(float value, bool saveNow);
  /// The same for "SFX" and the effect volume.
  void SetSFXVolume(float value, bool saveNow);
  /// Sets both mixer levels from the stored volumes.
  void UpdateAllVolume();
  float musicVolume() const;
  float sfxVolume() const;

  /// Plays a music clip on the music source (looping unless told otherwise);
  /// a clip that already plays goes on undisturbed. No clip stops the music.
  void PlayMusic(const Clip& clip, bool loop = true);
  void StopMusic();

  /// The game's synthesised sounds (battle code takes its hit, whoosh and music clips from here).
  const SoundBank& sounds();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  /// Fills in whatever the scene did not set: mixer, sources, clips.
  void EnsureReady();
  void Cue(Clip AudioController::*field) {
    EnsureReady();
    PlayClip(this->*field);
  }
  engine::AudioMixer& Mixer();
  void OnSceneLoaded(const engine::Scene& scene);
  enum class Channel { MUSIC, EFFECTS };
  void StoreVolume(float value, Channel channel, bool saveNow);

  SoundBank sounds_;
  bool ready_ = false;
  float musicVolume_ = 1;  // used while there is no DataManager
  float sfxVolume_ = 1;
};

}  // namespace Tavrin::Audio
