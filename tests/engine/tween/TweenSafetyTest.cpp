/*
 * Puts the tween system through awkward use: callbacks that kill and create tweens, handles that
 * outlive their tweens, long runs without allocation, and bad arguments. The tests drive a
 * headless engine and then look at the values, the handles, the active count, the allocation count
 * or the log.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/log/Log.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;
using tweentest::Fixture;

TEST(TweenSafety, CallbacksMayKillAndMakeTweens) {
  Fixture f;
  float a = 0, b = 0, c = 0, d = 0;
  std::vector<float> many(600, 0);
  // Both handles are declared first because the update callback captures them by reference, and tb
  // gets its tween only after that callback is set.
  Tween ta, tb;
  ta = Fixture::FloatTo(a, 1, 1).OnUpdate([&] {
    tb.Kill();  // a tween later in this frame's order
    // Enough new tweens to need new pages while this callback runs.
    for (float& v : many) Fixture::FloatTo(v, 1, 0.2f);
    ta.Kill();  // itself
  });
  tb = Fixture::FloatTo(b, 1, 1);
  Fixture::FloatTo(c, 1, 0.1f).OnComplete([&] { Fixture::FloatTo(d, 1, 0.2f).OnComplete([&] { Tweens::Kill(&d); }); });
  f.app.RunFrames(1);
  // The update callback runs after the value is written, so a keeps its first step of 0.1, while b
  // is killed before its turn and never moves.
  EXPECT_NEAR(a, 0.1f, 1e-4f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(tb.IsActive());
  f.app.RunFrames(3);
  EXPECT_EQ(d, 1.0f);
  EXPECT_EQ(many.front(), 1.0f);
  EXPECT_EQ(many.back(), 1.0f);
  EXPECT_EQ(f.app.engine().tweens().ActiveCount(), 0u);
}

TEST(TweenSafety, StaleHandlesDoNothing) {
  Fixture f;
  float x = 0, y = 0;
  Tween old = Fixture::FloatTo(x, 1, 0.1f);
  f.app.RunFrames(2);  // finished and its slot freed
  Tween fresh = Fixture::FloatTo(y, 1, 1);
  // An equal index means that the index alone cannot tell the old tween from the new one.
  EXPECT_EQ(fresh.id().index, old.id().index);  // the slot is reused...
  old.Kill();
  old.Pause();
  old.Restart();
  old.Complete();
  // Had these settings reached the new tween, the delay or the extra loops would keep y from being
  // 1 after ten frames, or the callback would fail the test.
  old.SetLoops(3).SetDelay(2).OnComplete([] { FAIL(); });
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(fresh.IsPlaying());  // ...and the old handle cannot reach the new tween
  Tween none;
  none.SetEase(Ease::InBack).Kill(true);
  EXPECT_FALSE(none.IsActive());
  f.app.RunFrames(10);
  EXPECT_EQ(y, 1.0f);
}

TEST(TweenSafety, RunningTweensAllocateNothingPerFrame) {
  Fixture f(1.0f / 60);
  std::vector<float> values(1000, 0);
  std::vector<int> counted;
  // The counter reports at most the 901 numbers from 0 to 900, so push_back never has to grow the
  // vector during the count.
  counted.reserve(1000);
  for (float& v : values) Fixture::FloatTo(v, 1, 100).SetLoops(-1, LoopType::Yoyo);
  Transform& t = CreateGameObject("icon")->transform();
  DOShakePosition(t, 100, {3, 3, 0});
  Tweens::Counter(0, 900, 100, [&](int v) { counted.push_back(v); });
  Sequence s = Tweens::NewSequence();
  float x = 0;
  // At 0.1 s a pass, this sequence turns around about ten times in the 61 counted steps.
  s.Append(Fixture::FloatTo(x, 1, 0.1f)).AppendCallback([] {}).SetLoops(-1, LoopType::Yoyo);
  // These frames let the tweens start before counting begins, so one-time setup is not charged to
  // the running cost.
  f.app.RunFrames(2);

  testsupport::AllocationCounter allocations;
  f.app.engine().tweens().Advance(1.0f / 60, 1.0f / 60);
  for (int i = 0; i < 60; ++i) f.app.engine().tweens().Advance(1.0f / 60, 1.0f / 60);
  EXPECT_EQ(allocations.count(), 0u);
}

TEST(TweenSafety, BadInputIsReportedAndHarmless) {
  struct Case {
    const char* name;
    std::function<void()> act;
    // A fragment of the expected message, not its whole text.
    const char* logged;
  };
  float x = 0;
  const Case cases[] = {
      {"negative length", [&] { Fixture::FloatTo(x, 1, -1); }, "seconds of 0 or more"},
      {"no setter", [] { Tweens::To([] { return 0.0f; }, nullptr, 1.0f, 1); }, "getter and a setter"},
      {"no counter callback", [] { Tweens::Counter(0, 5, 1, nullptr); }, "callback"},
      {"zero loops", [&] { Fixture::FloatTo(x, 1, 1).SetLoops(0); }, "SetLoops"},
      {"negative step rate", [&] { Fixture::FloatTo(x, 1, 1).SetStepRate(-4); }, "SetStepRate"},
      {"append a finished tween", [] { Tweens::NewSequence().Append(Tween{}); }, "nothing placed"},
      {"append a tween twice",
       [&] {
         Tween t = Fixture::FloatTo(x, 1, 1);
         Tweens::NewSequence().Append(t);
         Tweens::NewSequence().Append(t);
       },
       "already inside a sequence"},
      {"ease on a sequence", [] { Tweens::NewSequence().SetEase(Ease::InQuad); }, "no ease"},
      {"elasticity out of range",
       [] {
         DOPunchScale(CreateGameObject("p")->transform(), {1, 1, 1}, 1, 10, 3);
       },
       "elasticity"},
      {"kill with no target", [] { Tweens::Kill(static_cast<const Object*>(nullptr)); }, "no target"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    LogCapture log;
    // The calls are wrapped in functions because the table is built before there is an engine. The
    // frames that follow let anything they left behind run.
    c.act();
    f.app.RunFrames(3);
    EXPECT_TRUE(log.Contains(c.logged));
  }
}
