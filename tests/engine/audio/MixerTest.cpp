/*
 * Checks the mixer's conversion from decibels to gain and its access to volumes by parameter name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"

using namespace engine;

TEST(AudioMixer, DecibelsToAmplitudeWithSilenceAtMinus80) {
  struct Case {
    float decibels;
    float gain;
  };
  // Gain is 10^(dB / 20), so -20 gives 0.1. At -80 the formula would give 0.0001, but 0 is
  // expected, and the tolerance is small enough to tell them apart.
  const Case cases[] = {
      {0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-79.9f, 1e-4f}, {-80, 0}, {-std::numeric_limits<float>::infinity(), 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 2e-5f) << c.decibels;
}

TEST(AudioMixer, ParametersByNameAndOnlyThoseTwo) {
  AudioMixer mixer;
  int changes = 0;
  mixer.changed = [&](MixerGroup) { ++changes; };
  EXPECT_TRUE(mixer.SetFloat("SFX", -20));
  EXPECT_EQ(mixer.GetFloat("SFX"), -20);
  EXPECT_NEAR(mixer.Gain(MixerGroup::SFX), 0.1f, 1e-6f);
  EXPECT_EQ(mixer.Gain(MixerGroup::BGM), 1);

  LogCapture log;
  EXPECT_FALSE(mixer.SetFloat("Music", -10));
  EXPECT_FALSE(mixer.SetFloat("BGM", std::nanf("")));
  EXPECT_FALSE(mixer.GetFloat("Music"));
  EXPECT_EQ(mixer.GetFloat("BGM"), 0);
  // Two refused writes warn; the failed read does not.
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2u);
  EXPECT_EQ(changes, 1);
}
