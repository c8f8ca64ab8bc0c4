/*
 * Plays a busy second of battle sound through SDL's disk driver, then reads the written file back
 * and measures its peak and its clipped stretches. The music duck is sampled while the app runs,
 * since the file holds only the finished mix.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/audio/AudioSystem.h"
#include "game/audio/SoundBank.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A file that cannot be opened gives no samples, which the caller's size check catches; leftover
// bytes too few for a float are dropped.
std::vector<float> ReadSamples(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

// Runs of three or more equal loud samples on one channel: what a clipped mix is made of.
int FlatRuns(const std::vector<float>& samples, int channels) {
  int runs = 0;
  for (int c = 0; c < channels; ++c) {
    int same = 0;
    // Channels are interleaved, so the previous sample of the same channel lies channels places
    // back; the loop starts at the second one.
    for (std::size_t i = static_cast<std::size_t>(c + channels); i < samples.size(); i += channels) {
      same = std::fabs(samples[i]) > 0.5f && samples[i] == samples[i - channels] ? same + 1 : 0;
      // same counts repeats, so 2 means three equal samples. Testing for exactly 2 counts a longer
      // run once: 0.9 four times gives 1, 2, 3 and adds one run.
      if (same == 2) ++runs;
    }
  }
  return runs;
}

}  // namespace

// The real output path, written to a file by SDL's disk driver as it plays in real time:
// the battle music under 30 shots, hits and coins in one second.
TEST(DenseMix, ABattleBurstStaysBelowMinusOneDecibelWithNoFlatRunsAndTheMusicDucks) {
  testsupport::TempFolder folder;
  const auto raw = folder / "mix.raw";
  // SDL reads these variables when it opens the audio device, so they must be set before the app
  // is made.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  float deepestDuck = 0;
  int channels = 2;
  {
    // The app ends with this block, before the file is read.
    HeadlessApp app(1.0f / 30);
    AudioSystem& audio = AudioSystem::Current();
    ASSERT_FALSE(audio.silent()) << "the disk driver did not open";
    // ReadSamples takes the raw bytes as native floats, so another format would make the
    // measurements meaningless.
    ASSERT_EQ(audio.format(), AUDIO_F32SYS);
    channels = audio.channelCount();
    const auto bank = Tavrin::Audio::SoundBank::Create();
    audio.Play(*bank.battleMusic, true, MixerGroup::BGM, 1);
    const Tavrin::Audio::Clip burst[] = {bank.whoosh, bank.hitThud, bank.coinSparkleShort};
    for (int i = 0; i < 30; ++i) {
      audio.Play(*burst[i % 3], false, MixerGroup::SFX, 1);
      audio.Play(*bank.hitThud, false, MixerGroup::SFX, 1);
      std::this_thread::sleep_for(33ms);
      app.RunFrames(1);
      deepestDuck = std::min(deepestDuck, audio.musicDuckDecibels());
    }
    std::this_thread::sleep_for(300ms);
  }
  const std::vector<float> samples = ReadSamples(raw);
  // The count covers all channels: in stereo, 44100 samples are 22050 frames, half a second at
  // 44100 Hz.
  ASSERT_GT(samples.size(), 44100u) << "less than half a second was written";
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  // -1 dB is a peak of about 0.891 of full scale.
  EXPECT_LT(20 * std::log10(peak), -1.0f);
  EXPECT_GT(peak, 0.1f) << "the burst should be heard";
  EXPECT_EQ(FlatRuns(samples, channels), 0);
  EXPECT_LT(deepestDuck, -2.0f);
}
