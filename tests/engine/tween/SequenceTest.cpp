/*
 * Checks sequences as owners of a shared timeline: callback order, looping, nesting, killing and
 * slot reuse. The tests build tweens over local floats, append or join them, step a headless
 * engine by a fixed time and read the floats, handles and trace. Once a tween is inside a
 * sequence, its time comes from that sequence alone.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/log/Log.h"

using namespace engine;
using tweentest::Fixture;

// The timeline is a 0-0.2, cb1 at 0.2, b 0.2-0.4 with c 0.2-0.3 beside it, a gap to 0.5, then cb2.
// A 0.3 s frame crosses everything up to "c done" at once and must still report it in that order.
TEST(Sequence, CallbacksFireInTimelineOrderWhateverTheFrameLength) {
  const std::vector<std::string> expected = {"seq start", "a start", "a done", "cb1", "b start",
                                             "c start",   "c done",  "b done", "cb2", "seq done"};
  for (float step : {0.1f, 0.3f}) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    Fixture f(step);
    float x = 0, y = 0, z = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Fixture::FloatTo(x, 1, 0.2f).OnStart(f.Note("a start")).OnComplete(f.Note("a done")))
        .AppendCallback(f.Note("cb1"))
        .Append(Fixture::FloatTo(y, 1, 0.2f).OnStart(f.Note("b start")).OnComplete(f.Note("b done")))
        .Join(Fixture::FloatTo(z, 1, 0.1f).OnStart(f.Note("c start")).OnComplete(f.Note("c done")))
        .AppendInterval(0.1f)
        .AppendCallback(f.Note("cb2"));
    s.OnStart(f.Note("seq start")).OnComplete(f.Note("seq done"));
    // Stops at 0.4 s with short frames or 0.3 s with long ones, so the next frame reaches or
    // passes the end at 0.5 s.
    f.app.RunFrames(step < 0.2f ? 4 : 1);
    EXPECT_TRUE(s.IsActive());
    f.app.RunFrames(1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(f.trace, expected);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(z, 1.0f);
  }
}

TEST(Sequence, LoopsRewindOrTurnBackTheWholeTimeline) {
  struct Case {
    int loops;
    LoopType type;
    bool nested;                // the two tweens sit in an inner sequence, which must not change anything
    // On the frame that ends a restarting pass x already shows the next pass's 0, not 3; only the
    // last pass stays on 3. A yoyo shows 3 and turns back, meeting the end callback once.
    std::vector<float> values;  // x a frame: 0 -> 1 over 0.2 s, then on to 3 over 0.2 s
    int endCallbacks;
  };
  const Case cases[] = {
      {1, LoopType::Restart, false, {0.5f, 1, 2, 3}, 1},
      {2, LoopType::Restart, false, {0.5f, 1, 2, 0, 0.5f, 1, 2, 3}, 2},
      {2, LoopType::Yoyo, false, {0.5f, 1, 2, 3, 2, 1, 0.5f, 0}, 1},
      {2, LoopType::Restart, true, {0.5f, 1, 2, 0, 0.5f, 1, 2, 3}, 2},
      {2, LoopType::Yoyo, true, {0.5f, 1, 2, 3, 2, 1, 0.5f, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops of kind " << static_cast<int>(c.type)
                                    << (c.nested ? " nested" : ""));
    Fixture f;
    float x = 0;
    int endCallbacks = 0, completed = 0;
    Sequence s = Tweens::NewSequence();
    // Without nesting both handles name the same sequence, so the lines below serve both layouts.
    Sequence inner = c.nested ? Tweens::NewSequence() : s;
    // The second tween must read its start when its turn comes: it then runs from 1 and gives 2 on
    // frame 3. Read here, where x is still 0, it would give 1.5.
    inner.Append(Fixture::FloatTo(x, 1, 0.2f)).Append(Fixture::FloatTo(x, 3, 0.2f));
    if (c.nested) s.Append(inner);
    s.AppendCallback([&] { ++endCallbacks; });
    s.SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      f.app.RunFrames(1);
      EXPECT_NEAR(x, c.values[i], 1e-4f) << "frame " << i;
    }
    EXPECT_EQ(endCallbacks, c.endCallbacks);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(s.IsActive());
  }
}

TEST(Sequence, KillingItKillsItsTweensAndAKilledChildIsSkipped) {
  Fixture f;
  float x = 0, y = 0;
  Tween a = Fixture::FloatTo(x, 1, 1);
  Tween b = Fixture::FloatTo(y, 1, 1);
  Sequence s = Tweens::NewSequence();
  s.Append(a).Join(b);
  f.app.RunFrames(2);
  a.Kill();  // the sequence runs on without it
  f.app.RunFrames(2);
  EXPECT_NEAR(x, 0.2f, 1e-4f);
  EXPECT_NEAR(y, 0.4f, 1e-4f);
  EXPECT_TRUE(s.IsActive());
  s.Kill();
  // The child's handle goes dead with the kill itself, before another frame runs.
  EXPECT_FALSE(b.IsActive());
  f.app.RunFrames(3);
  EXPECT_NEAR(y, 0.4f, 1e-4f);
  EXPECT_EQ(f.app.engine().tweens().ActiveCount(), 0u);
}

TEST(Sequence, NestedTweensAreDrivenOnlyByTheirSequence) {
  Fixture f;
  float x = 0;
  Tween a = Fixture::FloatTo(x, 1, 0.5f);
  Sequence s = Tweens::NewSequence();
  s.AppendInterval(0.5f).Append(a);
  {
    LogCapture log;
    a.Pause();
    a.SetDelay(1);
    // Both calls are refused, with one warning apiece. Had the pause or the delay taken hold, x
    // could not be 1 after ten frames.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2u);
  }
  f.app.RunFrames(5);
  EXPECT_NEAR(x, 0.0f, 1e-4f);  // only just reached on the sequence's timeline
  f.app.RunFrames(5);
  EXPECT_EQ(x, 1.0f);
}

TEST(Sequence, AKilledSequenceFreesEachOfItsSlotsOnce) {
  // A sequence made before its tweens is swept first; its children must not be freed a second
  // time when their own turn comes, or two later tweens would share one slot.
  Fixture f;
  float a = 0, b = 0;
  Sequence first = Tweens::NewSequence();
  first.Append(Fixture::FloatTo(a, 1, 1)).Append(Fixture::FloatTo(b, 1, 1));
  first.Kill();
  f.app.RunFrames(1);
  // Six new tweens outnumber the three slots given up by the sequence and its two children, so a
  // slot freed twice would be handed out twice here.
  std::vector<float> values(6, 0);
  std::vector<Tween> made;
  for (float& v : values) made.push_back(Fixture::FloatTo(v, 1, 0.5f));
  for (std::size_t i = 0; i < made.size(); ++i)
    for (std::size_t j = i + 1; j < made.size(); ++j) EXPECT_NE(made[i].id(), made[j].id());
  f.app.RunFrames(6);
  for (float v : values) EXPECT_FLOAT_EQ(v, 1);
}
