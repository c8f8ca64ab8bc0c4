/*
 * Drives an AudioController in a headless app and checks what reaches the mixer, the audio sources
 * and the player's record. ControllerScene wires up the controller and runs one frame so that it
 * has started before a test uses it. The test of stored volumes builds its own apps instead,
 * because it needs two starts over one save folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/app/HeadlessApp.h"
#include "engine/audio/AudioSystem.h"
#include "engine/storage/SaveStore.h"
#include "game/audio/AudioController.h"
#include "game/data/DataHooks.h"
#include "game/data/DataManager.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using Tavrin::Audio::AudioController;
using Tavrin::Audio::Clip;
using Tavrin::Audio::VolumeToDecibels;

namespace {

constexpr float kSilence = -std::numeric_limits<float>::infinity();

Clip ClipOf(float seconds) { return AudioClip::Synthesize("cue", synth::Score{seconds}); }

// A controller whose scene gave it three effect sources; frames of 1/8 s.
struct ControllerScene {
  HeadlessApp app{0.125f};
  AudioController* audio = nullptr;
  std::vector<AudioSource*> sources;
  ControllerScene() {
    GameObject* holder = CreateGameObject("Audio");
    audio = holder->AddComponent<AudioController>();
    for (int i = 0; i < 3; ++i) {
      sources.push_back(CreateGameObject("source", holder)->AddComponent<AudioSource>());
      // The sources are handed over before the first frame, so the controller has them when it
      // starts.
      audio->_sfxSources.emplace_back(sources.back());
    }
    app.RunFrames(1);
  }
};

}  // namespace

TEST(AudioController, VolumesBecomeDecibelsWithZeroAsSilence) {
  struct Case {
    float volume;
    float decibels;
  };
  // The expected values are 30 * log10(volume): 0.5 gives 30 * -0.30103 = -9.0309 and 0.1 gives 30
  // * -1 = -30.
  const Case cases[] = {{1, 0}, {0.5f, -9.0309f}, {0.1f, -30}, {0, kSilence}};
  ControllerScene s;
  AudioMixer& mixer = AudioSystem::Current().mixer();
  for (const Case& c : cases) {
    // Subtracting two equal infinities gives NaN, so silence is compared exactly and not within a
    // tolerance.
    if (std::isinf(c.decibels)) {
      EXPECT_EQ(VolumeToDecibels(c.volume, 30), c.decibels);
    } else {
      EXPECT_NEAR(VolumeToDecibels(c.volume, 30), c.decibels, 1e-3f) << c.volume;
    }
    s.audio->SetSFXVolume(c.volume, false);
    EXPECT_EQ(mixer.GetFloat("SFX"), VolumeToDecibels(c.volume, 30)) << c.volume;
    EXPECT_FLOAT_EQ(s.audio->sfxVolume(), c.volume);
  }
  EXPECT_EQ(mixer.Gain(MixerGroup::SFX), 0);  // the last case: silence
  // The music volume was not touched, so its group must still be at 0 dB after all the effect
  // changes.
  EXPECT_EQ(mixer.GetFloat("BGM"), 0);
}

TEST(AudioController, PlayClipTakesTheFirstIdleSourceOrElseCutsTheFirst) {
  struct Step {
    int framesBefore;
    float clipSeconds;
    int source;  // the one expected to take it
  };
  // Eight frames of 1/8 s make one second. The first four clips start at the same moment, so the
  // fourth finds no idle source and replaces the clip on source 0. A second later the one-second
  // clips on 0 and 1 are over, but the two-second clip on 2 has a second left; the last three
  // clips therefore go to 0, to 1, and to 0 again by cutting it.
  const Step steps[] = {
      {0, 1, 0}, {0, 1, 1}, {0, 2, 2}, {0, 1, 0},  // all three busy: the first one's sound is cut off
      {8, 1, 0},                                   // a second later the first two are idle again, the third still plays
      {0, 1, 1}, {0, 1, 0},
  };
  ControllerScene s;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    s.app.RunFrames(steps[i].framesBefore);
    const Clip clip = ClipOf(steps[i].clipSeconds);
    s.audio->PlayClip(clip);
    AudioSource* expected = s.sources[static_cast<std::size_t>(steps[i].source)];
    EXPECT_EQ(expected->clip, clip) << "step " << i;
    EXPECT_TRUE(expected->isPlaying()) << "step " << i;
  }
  s.audio->PlayClip(nullptr);  // nothing, quietly
  // Source 2 is halfway through its two-second clip, so it stops here only if the null clip
  // disturbed it.
  EXPECT_TRUE(s.sources[2]->isPlaying());
}

TEST(AudioController, VolumesLiveInThePlayerRecordAndComeBackOnTheNextStart) {
  testsupport::TempFolder folder;
  // Both apps below use this one folder, which is how the second can find what the first saved.
  SaveStore::SetDataFolder(folder.path());
  auto start = [](HeadlessApp& app) {
    auto* data = CreateGameObject("DataManager")->AddComponent<Tavrin::GamePlay::DataManager>();
    // The record has to be loaded before the frame below, in which the controller starts and reads
    // its volumes.
    data->userBasicData = Tavrin::Data::UserBasicData::Load();
    AudioController* audio = AudioController::Instance();
    app.RunFrames(1);  // its first Start applies the stored volumes
    return audio;
  };
  {
    HeadlessApp app;
    AudioController* audio = start(app);
    audio->SetSFXVolume(0, true);
    audio->SetBGMVolume(0.5f, false);  // kept in memory only
    EXPECT_EQ(Tavrin::GamePlay::DataManager::Current()->userBasicData.sfxVolume, 0);
    EXPECT_EQ(Tavrin::GamePlay::DataManager::Current()->userBasicData.musicVolume, 0.5f);
  }
  {
    // The first app is gone by now, so the volumes can only come from the save.
    HeadlessApp app;
    start(app);
    EXPECT_EQ(AudioSystem::Current().mixer().GetFloat("SFX"), kSilence);
    // The 0.5 was not saved, so the music is back at full volume, 0 dB, while the saved 0 for
    // effects returned as silence.
    EXPECT_EQ(AudioSystem::Current().mixer().GetFloat("BGM"), 0);
  }
  SaveStore::CloseShared();
}

TEST(AudioController, OneInstanceThatAnswersTheDataSoundsAndSwitchesMusicByScene) {
  ControllerScene s;
  s.app.engine().scenes().RegisterScene("Lobby", [](Scene&) {});
  s.app.engine().scenes().RegisterScene("GamePlay", [](Scene&) {});
  // The Ref turns false once its component is destroyed, so it shows whether the second controller
  // gave way within a frame.
  Ref<AudioController> second = CreateGameObject("Audio again")->AddComponent<AudioController>();
  s.app.RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(AudioController::Instance(), s.audio);

  // This is a call on the class, so it has to reach the living instance; with all sources idle the
  // sound lands on source 0.
  AudioController::PlayDataSound(Tavrin::GamePlay::DataSound::COIN_INGAME);
  ASSERT_TRUE(s.audio->_coinIngame);  // filled from the sound bank
  EXPECT_EQ(s.sources[0]->clip, s.audio->_coinIngame);

  AudioSource* music = s.audio->_musicSource.Get();
  ASSERT_TRUE(music);
  s.app.engine().scenes().LoadScene("Lobby");
  s.app.RunFrames(1);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip, s.audio->sounds().lobbyMusic);
  s.app.engine().scenes().LoadScene("GamePlay");
  s.app.RunFrames(1);
  EXPECT_FALSE(music->isPlaying());
}
