/*
 * Runs punch and shake effects on a transform and checks how far they swing, to which sides, and
 * that they end exactly on the start values. Each table row builds one effect, which the loop
 * steps frame by frame in a new engine while it keeps the extreme offsets, until the completion
 * callback fires.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TweenTestSupport.h"
#include "engine/util/Random.h"

using namespace engine;
using tweentest::Fixture;

TEST(PunchShake, SwingAroundTheStartAndLandExactlyOnIt) {
  struct Case {
    const char* name;
    std::function<Tween(Transform&)> make;
    float reach;     // the largest distance from the start it may go
    bool bothSides;  // whether it should cross to the other side of the start
  };
  // clang-format off
  const Case cases[] = {
      {"punch scale, vibrato 1", [](Transform& t) { return DOPunchScale(t, {0.4f, 0.4f, 0.4f}, 0.3f, 1, 0.2f); },
       0.4f, false},
      {"punch scale, vibrato 10",
       [](Transform& t) { return DOPunchScale(t, {0.5f, 0.5f, 0}, 1, 10, 1); }, 0.5f, true},
      {"shake position", [](Transform& t) { return DOShakePosition(t, 0.5f, {15, 15, 0}, 10, 90); }, 15, true},
      {"shake rotation", [](Transform& t) { return DOShakeRotation(t, 0.5f, 30); }, 30, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(1.0f / 60);
    // A fixed seed keeps random draws the same from run to run, so the bounds below do not depend
    // on luck.
    Random::SeedAll(42);
    Transform& t = CreateGameObject("icon")->transform();
    t.localPosition = {3.3f, -2.1f, 0.7f};
    t.localScale = {1.1f, 2, 1};
    t.localRotation = 12.5f;
    const Vec3 position = t.localPosition, scale = t.localScale;
    const float rotation = t.localRotation;
    // Signed offset from the start along the axis the effect works on.
    auto offset = [&] {
      // A row moves just one property, so the first that differs is the one to measure.
      if (t.localScale != scale) return t.localScale.x - scale.x;
      if (t.localRotation != rotation) return t.localRotation - rotation;
      const Vec3 d = t.localPosition - position;
      return d.x >= 0 ? d.Length() : -d.Length();
    };
    bool completed = false;
    c.make(t).OnComplete([&] { completed = true; });
    float lowest = 0, highest = 0;
    // 120 frames are 2 s, twice the longest effect, so one that never completes fails the assert
    // instead of hanging.
    for (int i = 0; i < 120 && !completed; ++i) {
      f.app.RunFrames(1);
      lowest = std::min(lowest, offset());
      highest = std::max(highest, offset());
    }
    ASSERT_TRUE(completed);
    // The {15, 15, 0} shake must stay within 15 of the start, although its diagonal is about 21.2.
    EXPECT_LE(std::max(highest, -lowest), c.reach * 1.0001f);
    EXPECT_GT(std::max(highest, -lowest), c.reach * 0.4f);
    if (c.bothSides) {
      EXPECT_LT(lowest, 0.0f);
    } else {
      EXPECT_GE(lowest, 0.0f);
    }
    EXPECT_EQ(t.localPosition, position);
    EXPECT_EQ(t.localScale, scale);
    EXPECT_EQ(t.localRotation, rotation);
  }
}
