/*
 * Checks how a single tween turns elapsed time into values: clocks, delays, loops, step rates,
 * pausing, start and end points, value types and curves. The tests step a headless engine by a
 * fixed time, 0.1 s unless they say otherwise, and compare the tweened variable with numbers
 * worked out by hand. Values on the way get a small tolerance, while end values are mostly
 * compared exactly, since a tween has to land on its target.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/log/Log.h"

using namespace engine;
using tweentest::Fixture;

TEST(TweenTime, GameAndRealTimeAgainstTheTimeScale) {
  struct Case {
    float scale;
    bool realTime;
    bool sequence;          // the same one-second tween inside a sequence that carries the clock
    // Five frames are 0.5 s of real time. At scale 0.2 game time moves 0.1 s, so the value is 0.1
    // and the full second takes 50 frames; at scale 0 it stands still.
    float afterFiveFrames;  // at 0.1 s a frame
    int framesToEnd;        // -1: never within 200 frames
  };
  const Case cases[] = {
      {1.0f, false, false, 0.5f, 10}, {0.2f, false, false, 0.1f, 50}, {0.0f, false, false, 0.0f, -1},
      {1.0f, true, false, 0.5f, 10},  {0.2f, true, false, 0.5f, 10},  {0.0f, true, false, 0.5f, 10},
      {0.2f, false, true, 0.1f, 50},  {0.0f, false, true, 0.0f, -1},  {0.0f, true, true, 0.5f, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << (c.realTime ? " real" : " game")
                                    << (c.sequence ? " sequence" : ""));
    Fixture f;
    Time::SetTimeScale(c.scale);
    float value = 0;
    int completed = 0;
    Tween tween = Fixture::FloatTo(value, 1, 1);
    // The handle that carries the clock and the completion callback: the tween itself or, in the
    // sequence rows, the sequence around it.
    Tween clock = tween;
    if (c.sequence) {
      Sequence s = Tweens::NewSequence();
      s.Append(tween);
      clock = s;
    }
    clock.SetUpdate(c.realTime).OnComplete([&] { ++completed; });

    f.app.RunFrames(5);
    EXPECT_NEAR(value, c.afterFiveFrames, 1e-4f);
    int frames = 5;
    // The limit of 200 frames ends the rows at scale 0 that run on game time, which are then
    // reported as -1 below.
    while (!completed && frames < 200) {
      f.app.RunFrames(1);
      ++frames;
    }
    EXPECT_EQ(completed ? frames : -1, c.framesToEnd);
    if (completed) {
      EXPECT_EQ(value, 1.0f);
    }
  }
}

TEST(TweenTime, DelayWaitsThenReadsTheStartValue) {
  Fixture f;
  float value = 7;
  Tween t = Fixture::FloatTo(value, 10, 1).SetDelay(0.5f).OnStart(f.Note("start")).OnComplete(f.Note("complete"));
  f.app.RunFrames(3);
  EXPECT_EQ(value, 7.0f);  // untouched while it waits
  EXPECT_TRUE(f.trace.empty());
  value = 0;  // changed by someone else before the tween begins: the tween starts from here
  f.app.RunFrames(2);
  // Five frames use up the 0.5 s delay exactly, so the tween starts with no time of its own
  // elapsed and the value is still 0.
  EXPECT_EQ(f.trace, std::vector<std::string>{"start"});
  EXPECT_NEAR(value, 0, 1e-4f);
  f.app.RunFrames(5);
  // Halfway from 0 to 10. A start value read at creation, 7, would give 8.5 here.
  EXPECT_NEAR(value, 5, 1e-4f);
  f.app.RunFrames(4);
  EXPECT_TRUE(t.IsActive());
  f.app.RunFrames(1);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(f.trace, (std::vector<std::string>{"start", "complete"}));
  EXPECT_FALSE(t.IsActive());
}

TEST(TweenTime, LoopsRestartYoyoAndIncremental) {
  struct Case {
    int loops;
    LoopType type;
    // When a restarting loop ends with another to come, that frame shows the new loop's 0 and not
    // 1. Two yoyo loops finish at 0, three at 1. An incremental loop goes on from where the last
    // one ended, so its second pass runs from 1 to 2.
    std::vector<float> values;  // one a frame, 0 -> 1 over 0.3 s at 0.1 s a frame; complete on the last
  };
  const float a = 1.0f / 3, b = 2.0f / 3;
  const Case cases[] = {
      {1, LoopType::Restart, {a, b, 1}},
      {2, LoopType::Restart, {a, b, 0, a, b, 1}},
      {2, LoopType::Yoyo, {a, b, 1, b, a, 0}},
      {3, LoopType::Yoyo, {a, b, 1, b, a, 0, a, b, 1}},
      {2, LoopType::Incremental, {a, b, 1, 1 + a, 1 + b, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops of kind " << static_cast<int>(c.type));
    Fixture f;
    float value = 0;
    int completed = 0;
    Fixture::FloatTo(value, 1, 0.3f).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      // Checked before each frame, so completion can only come on the last one.
      EXPECT_EQ(completed, 0) << "frame " << i;
      f.app.RunFrames(1);
      EXPECT_NEAR(value, c.values[i], 1e-4f) << "frame " << i;
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(value, c.values.back());
  }
}

TEST(TweenTime, EndlessLoopsRunUntilCompletedAtTheEndOfTheirLoop) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    Fixture f;
    float value = 0;
    int completed = 0;
    Tween t = Fixture::FloatTo(value, 1, 0.3f).SetLoops(-1, type).OnComplete([&] { ++completed; });
    f.app.RunFrames(100);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(completed, 0);
    EXPECT_GE(value, 0.0f);
    EXPECT_LE(value, 1.0f);
    f.app.RunFrames(1);  // 101 frames: inside loop 33 (0-based), which a yoyo plays backward
    // Completing takes effect within the call, with no frame needed: 10.1 s / 0.3 s is 33.67, so
    // loop 33 is under way. Being odd, it ends at 0 for a yoyo, while a restarting loop ends at 1.
    t.Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(value, type == LoopType::Yoyo ? 0.0f : 1.0f);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST(TweenTime, AStepRateHoldsEachValueOfTheCurveUntilTheNextStep) {
  Fixture f(0.125f);  // eight frames a second, four steps a second
  float value = 0;
  int completed = 0;
  Fixture::FloatTo(value, 1, 1).SetStepRate(4).OnComplete([&] { ++completed; });
  // Time is rounded down to a quarter second: 0.125 s still shows 0, 0.25 s and 0.375 s show 0.25,
  // and the eighth frame lands on 1. A frame of 0.125 s is exact in binary, so no frame falls just
  // short of its step.
  const float expected[] = {0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(completed, 0) << "frame " << i;
    f.app.RunFrames(1);
    EXPECT_NEAR(value, expected[i], 1e-5f) << "frame " << i;
  }
  EXPECT_EQ(completed, 1);
}

TEST(TweenTime, CounterStepsThroughWholeNumbersAndEndsOnTheTarget) {
  struct Case {
    int from, to;
    float seconds, step;
    // From 100 to 110 in 0.5 s there are 30 frames for 10 steps, about three a number. From 100 to
    // 150 in 0.3 s there are 18 frames for 50, so gaps are expected.
    bool everyNumber;  // frames outnumber the steps, so no number is skipped
  };
  const Case cases[] = {
      {100, 150, 0.3f, 1.0f / 60, false},  // a currency label: numbers skipped, never the last
      {150, 100, 0.5f, 0.1f, false},       // counting down
      {100, 110, 0.5f, 1.0f / 60, true},
      {5, 5, 0.3f, 1.0f / 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " step " << c.step);
    Fixture f(c.step);
    std::vector<int> seen;
    bool completedAfterLast = false;
    Tweens::Counter(c.from, c.to, c.seconds, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear).OnComplete([&] {
      // Records whether the target number had been reported by the time completion fired; the
      // order of the two callbacks is what matters here.
      completedAfterLast = !seen.empty() && seen.back() == c.to;
    });
    f.app.RunSeconds(c.seconds + 0.2);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), c.to);
    EXPECT_TRUE(completedAfterLast);
    // Multiplying by the direction lets one set of checks serve both ways: from 150 to 140 the
    // step is -10 * -1 = 10.
    const int dir = c.to >= c.from ? 1 : -1;
    EXPECT_GE((seen.front() - c.from) * dir, 0);
    for (std::size_t i = 1; i < seen.size(); ++i) {
      const int step = (seen[i] - seen[i - 1]) * dir;
      // A number is never reported twice in a row. For 5 -> 5 this allows exactly one call, since
      // a second would be a step of 0.
      EXPECT_GT(step, 0) << "at " << i;
      if (c.everyNumber) {
        EXPECT_EQ(step, 1) << "at " << i;
      }
    }
  }
}

TEST(TweenTime, PausePlayAndRestart) {
  Fixture f;
  float value = 0;
  int completed = 0;
  Tween t = Fixture::FloatTo(value, 1, 1).OnComplete([&] { ++completed; });
  f.app.RunFrames(3);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  f.app.RunFrames(5);
  // The five paused frames add nothing, so play resumes from 0.3.
  EXPECT_NEAR(value, 0.3f, 1e-4f);
  t.Play();
  f.app.RunFrames(2);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  t.Restart();
  EXPECT_EQ(value, 0.0f);  // back to the start at once
  // A restart begins the full second again: nine frames are not enough and the tenth completes it.
  f.app.RunFrames(9);
  EXPECT_EQ(completed, 0);
  f.app.RunFrames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(value, 1.0f);
}

TEST(TweenTime, FromAndRelative) {
  struct Case {
    const char* name;
    std::function<void(Tween&)> shape;
    // A relative target is 10 + 4 = 14. From swaps the ends, so the value jumps to 4, or to 14 if
    // relative, and travels back to 10.
    float atOnce, atEnd;  // starting from 10, tween argument 4
  };
  const Case cases[] = {
      {"to", [](Tween&) {}, 10, 4},
      {"relative", [](Tween& t) { t.SetRelative(); }, 10, 14},
      {"from", [](Tween& t) { t.From(); }, 4, 10},
      {"from relative", [](Tween& t) { t.From(true); }, 14, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    float value = 10;
    Tween t = Fixture::FloatTo(value, 4, 0.5f);
    c.shape(t);
    // Read before any frame has run: From has to move the value during the call, or the old value
    // would show for a frame.
    EXPECT_EQ(value, c.atOnce);
    f.app.RunFrames(6);
    EXPECT_EQ(value, c.atEnd);
  }
}

TEST(TweenTime, EveryValueTypeLandsExactlyAndColoursStayInRange) {
  Fixture f;
  float number = 0.1f;
  Vec2 flat{0.3f, -7};
  Vec3 point{1, 2, 3};
  Color colour{250, 10, 0, 255};
  bool colourWrapped = false;
  Tweens::To([&] { return number; }, [&](float v) { number = v; }, 0.7f, 0.5f).SetEase(Ease::OutElastic);
  Tweens::To([&] { return flat; }, [&](Vec2 v) { flat = v; }, Vec2{0.9f, 1.1f}, 0.5f);
  Tweens::To([&] { return point; }, [&](Vec3 v) { point = v; }, Vec3{-1, 0.2f, 5}, 0.5f).SetEase(Ease::InOutBack);
  Tweens::To([&] { return colour; },
             [&](Color c) {
               // Collected over all the frames, because the final comparison would miss a bad
               // colour on the way. Red runs from 250 to 255, so a value under 200 means it
               // wrapped; blue only goes from 0 to 20, and 30 leaves room for the overshoot.
               colourWrapped |= c.r < 200 || c.b > 30;
               colour = c;
             },
             Color{255, 30, 20, 128}, 0.5f)
      .SetEase(Ease::OutBack);  // overshoots past 255 red
  f.app.RunFrames(6);
  EXPECT_EQ(number, 0.7f);
  EXPECT_EQ(flat, (Vec2{0.9f, 1.1f}));
  EXPECT_EQ(point, (Vec3{-1, 0.2f, 5}));
  EXPECT_EQ(colour, (Color{255, 30, 20, 128}));
  EXPECT_FALSE(colourWrapped);
}

TEST(TweenTime, CustomCurve) {
  Fixture f;
  float value = 0;
  // Replaces the linear ease set by FloatTo. The samples at 0.4 s and 0.6 s keep clear of the jump
  // at 0.5, where rounding could decide the side.
  Fixture::FloatTo(value, 1, 1).SetEase([](float t) { return t < 0.5f ? 0.0f : 1.0f; });
  f.app.RunFrames(4);
  EXPECT_EQ(value, 0.0f);
  f.app.RunFrames(2);
  EXPECT_EQ(value, 1.0f);
}
