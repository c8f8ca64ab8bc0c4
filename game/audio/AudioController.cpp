/*
 * Plays sound cues and the music loop, and keeps the two volume levels in step with the player's
 * record. Awake claims the single instance and subscribes to scene loads, then Start builds the
 * sounds, applies the stored volumes and picks music for the scene already active. EnsureReady
 * does the one-time setup and is called from each playing path, so a cue may come before Start.
 * Volumes are kept as linear 0..1 values and turned into decibels only on their way to the mixer.
 */
#include "game/audio/AudioController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/data/DataHooks.h"
#include "game/data/DataManager.h"

namespace Tavrin::Audio {
namespace {

// Up to three effects can overlap before PlayClip has to cut one off.
constexpr int kDefaultSourceCount = 3;

// The player's basic record, when the data layer is up.
Data::UserBasicData* PlayerRecord() {
  // Looked up on each call, not held, because the data manager may come or go during the
  // controller's life.
  GamePlay::DataManager* data = GamePlay::DataManager::Current();
  return data ? &data->userBasicData : nullptr;
}

// Brings a volume into 0..1: 1.5 becomes 1 and -0.2 becomes 0. NaN fails both comparisons and
// becomes 0 explicitly, since std::clamp would hand it back unchanged.
float ValidVolume(float value, std::string_view which) {
  if (value >= 0 && value <= 1) return value;
  engine::Log::Warning("AudioController: {0} volume {1} is outside 0..1; clamped", which, value);
  return std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void AudioController::PlayDataSound(GamePlay::DataSound sound) {
  AudioController* audio = Current();
  if (!audio) return;
  switch (sound) {
    case GamePlay::DataSound::COIN_INGAME: audio->CoinDdropIngame(); break;
    case GamePlay::DataSound::COIN_LOBBY: audio->CoinUp(); break;
    case GamePlay::DataSound::UPGRADE_SUCCESS: audio->UpgradeSuccess(); break;
  }
}

// With a multiple of 30, volume 1 gives 0 dB, 0.5 about -9 dB and 0.1 gives -30 dB. The negated
// test also sends NaN to minus infinity.
float VolumeToDecibels(float volume, float multiple) {
  if (!(volume > 0)) return -std::numeric_limits<float>::infinity();
  return std::log10(volume) * multiple;
}

void AudioController::Awake() {
  // A second controller removes its whole object and returns before it claims the instance or
  // subscribes, so scene loads are handled once.
  if (AudioController* existing = Current(); existing && existing != this) {
    engine::Destroy(&gameObject());
    return;
  }
  Claim(this);
  engine::DontDestroyOnLoad(&gameObject());
  // The handler is not removed in OnDestroy, so it holds a Ref and does nothing once the
  // controller is gone.
  engine::Ref<AudioController> self(this);
  engine::Engine::Current().scenes().sceneLoaded.push_back([self](engine::Scene& scene) {
    if (AudioController* audio = self.Get()) audio->OnSceneLoaded(scene);
  });
}

// Volumes are set before the music so the loop starts at the stored level. The active scene is
// handled by hand because it may have loaded before Awake subscribed.
void AudioController::Start() {
  EnsureReady();
  UpdateAllVolume();
  OnSceneLoaded(engine::Engine::Current().scenes().GetActiveScene());
}

void AudioController::OnDestroy() {
  // A duplicate destroyed in Awake also gets here and must not release the live controller's
  // claim.
  if (Current() != this) return;
  Release(this);
}

// Runs its body once. Clips or sources lost later are not replaced, so the players still check for
// null.
void AudioController::EnsureReady() {
  if (ready_) return;
  ready_ = true;
  sounds_ = SoundBank::Create();
  // Pairs each cue field with its fallback clip. Panels and popups share the same two clips.
  const std::pair<Clip*, const Clip*> defaults[] = {
      {&_goButton, &sounds_.buttonPop},
      {&_clickedButton, &sounds_.click},
      {&_clickedButtonError, &sounds_.clickError},
      {&_switchOn, &sounds_.switchOn},
      {&_switchOff, &sounds_.switchOff},
      {&_panelOn, &sounds_.popupOn},
      {&_panelOff, &sounds_.popupOff},
      {&_popupOn, &sounds_.popupOn},
      {&_popupOff, &sounds_.popupOff},
      {&_notificationNormal, &sounds_.notificationNormal},
      {&_notificationWarning, &sounds_.notificationWarning},
      {&_notificationSuccess, &sounds_.notificationSuccess},
      {&_upgradeSuccess, &sounds_.levelUpChime},
      {&_equipItem, &sounds_.equipItem},
      {&_craftItem, &sounds_.craftItem},
      {&_coinUp, &sounds_.coinSparkle},
      {&_coinDown, &sounds_.coinDown},
      {&_coinIngame, &sounds_.coinSparkleShort},
      {&_lobbyMusic, &sounds_.lobbyMusic},
  };
  for (auto [field, clip] : defaults)
    if (!*field) *field = *clip;

  // Dead references go first, so a list holding nothing else counts as empty and gets the default
  // sources.
  std::erase_if(_sfxSources, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
  if (_sfxSources.empty())
    for (int i = 1; i <= kDefaultSourceCount; ++i)
      _sfxSources.emplace_back(engine::CreateGameObject(fmt::format("SFX Source {0}", i), &gameObject())
                                   ->AddComponent<engine::AudioSource>());
  if (!_musicSource) {
    auto* music = engine::CreateGameObject("Music", &gameObject())->AddComponent<engine::AudioSource>();
    // Music goes to the BGM group; the effect sources made above keep the group a new AudioSource
    // starts with.
    music->outputGroup = engine::MixerGroup::BGM;
    _musicSource = music;
  }
}

const SoundBank& AudioController::sounds() {
  EnsureReady();
  return sounds_;
}

engine::AudioMixer& AudioController::Mixer() {
  if (!mixer) mixer = &engine::AudioSystem::Current().mixer();
  return *mixer;
}

void AudioController::PlayClip(const Clip& clip) {
  if (!clip) return;
  EnsureReady();
  engine::AudioSource* chosen = nullptr;
  for (const auto& ref : _sfxSources) {
    engine::AudioSource* source = ref.Get();
    if (!source) continue;
    if (!chosen) chosen = source;  // the first one, should every source be busy
    if (!source->isPlaying()) {
      chosen = source;
      break;
    }
  }
  // Reached only when every reference has died since setup, as busy sources still leave the first
  // one chosen.
  if (!chosen) {
    engine::Log::Once(engine::LogLevel::Warning, "AudioController: no effect source left; cues are not played");
    return;
  }
  chosen->clip = clip;
  chosen->Play();
}

// The value goes to one place only: the record if there is one, otherwise the member, where
// saveNow has no effect.
void AudioController::StoreVolume(float value, Channel channel, bool saveNow) {
  const bool music = channel == Channel::MUSIC;
  if (Data::UserBasicData* record = PlayerRecord()) {
    (music ? record->musicVolume : record->sfxVolume) = value;
    if (saveNow) record->Save();
  } else {
    (music ? musicVolume_ : sfxVolume_) = value;
  }
}

void AudioController::SetBGMVolume(float value, bool saveNow) {
  value = ValidVolume(value, "music");
  Mixer().SetFloat("BGM", VolumeToDecibels(value, _multiple));
  StoreVolume(value, Channel::MUSIC, saveNow);
}

void AudioController::SetSFXVolume(float value, bool saveNow) {
  value = ValidVolume(value, "effect");
  Mixer().SetFloat("SFX", VolumeToDecibels(value, _multiple));
  StoreVolume(value, Channel::EFFECTS, saveNow);
}

// Stored values are checked again because the record may hold anything; the corrected value goes
// to the mixer but not back to the record.
void AudioController::UpdateAllVolume() {
  Mixer().SetFloat("BGM", VolumeToDecibels(ValidVolume(musicVolume(), "music"), _multiple));
  Mixer().SetFloat("SFX", VolumeToDecibels(ValidVolume(sfxVolume(), "effect"), _multiple));
}

float AudioController::musicVolume() const {
  const Data::UserBasicData* record = PlayerRecord();
  return record ? record->musicVolume : musicVolume_;
}

float AudioController::sfxVolume() const {
  const Data::UserBasicData* record = PlayerRecord();
  return record ? record->sfxVolume : sfxVolume_;
}

void AudioController::PlayMusic(const Clip& clip, bool loop) {
  EnsureReady();
  engine::AudioSource* source = _musicSource.Get();
  if (!source) {
    engine::Log::Once(engine::LogLevel::Warning, "AudioController: the music source is gone; no music");
    return;
  }
  if (!clip) {
    source->Stop();
    return;
  }
  // Moving between two lobby-music scenes keeps the loop running without a restart. The loop
  // argument is ignored in this case.
  if (source->clip == clip && source->isPlaying()) return;
  source->clip = clip;
  source->loop = loop;
  source->Play();
}

void AudioController::StopMusic() {
  if (engine::AudioSource* source = _musicSource.Get()) source->Stop();
}

void AudioController::OnSceneLoaded(const engine::Scene& scene) {
  const bool wantsLobbyMusic =
      std::find(_lobbyMusicScenes.begin(), _lobbyMusicScenes.end(), scene.name()) != _lobbyMusicScenes.end();
  if (wantsLobbyMusic)
    PlayMusic(_lobbyMusic);
  else
    StopMusic();
}

}  // namespace Tavrin::Audio
