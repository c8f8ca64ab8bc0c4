#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using namespace engine;

namespace {

std::shared_ptr<AudioClip> ClipOf(float seconds) { return AudioClip::Synthesize("tone", synth::Score{seconds}); }

}  // namespace

TEST(AudioSource, WithoutADeviceASoundLastsItsClipOnRealTime) {
  // Tests run on the dummy driver: silent output, which must still keep time.
  HeadlessApp app(0.125f);
  ASSERT_TRUE(AudioSystem::Of(app.engine()).silent());
  auto* source = CreateGameObject("source")->AddComponent<AudioSource>();
  source->clip = ClipOf(1.0f);
  Time::SetTimeScale(0);  // a paused game still plays its sounds
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  app.RunFrames(7);
  EXPECT_TRUE(source->isPlaying());
  app.RunFrames(1);
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->Play();
  app.RunFrames(30);
  EXPECT_TRUE(source->isPlaying());
  source->gameObject().SetActive(false);  // disabling stops it
  source->gameObject().SetActive(true);
  EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, RefusesToPlayWithoutClipOrWhileInactive) {
  HeadlessApp app;
  AudioSystem::Of(app.engine());  // its own line about the device comes first
  auto* source = CreateGameObject("source")->AddComponent<AudioSource>();
  LogCapture log;
  source->Play();
  source->clip = ClipOf(1.0f);
  source->gameObject().SetActive(false);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2u);
}

TEST(Synth, LoopsWrapRoundAndOneShotsAreCut) {
  // A note starting 0.05 s before the end of a 0.1 s score, held 0.1 s.
  synth::Score score{0.1f};
  synth::Note note;
  note.start = 0.05f;
  note.length = 0.1f;
  note.wave = synth::Wave::Square;
  note.envelope = {0.001f, 0.001f, 1.0f, 0.001f};
  score.Add(note);
  const int rate = 1000;
  const std::vector<float> cut = synth::Render(score, rate);
  score.loop = true;
  const std::vector<float> looped = synth::Render(score, rate);
  ASSERT_EQ(cut.size(), 100u);
  ASSERT_EQ(looped.size(), 100u);
  EXPECT_EQ(cut[10], 0);     // nothing before the note
  EXPECT_NE(looped[10], 0);  // its second half came round to the start
  EXPECT_EQ(cut[70], looped[70]);
  for (float s : looped) EXPECT_LE(std::fabs(s), 1.0f);
}
