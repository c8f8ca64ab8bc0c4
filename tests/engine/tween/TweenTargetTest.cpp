#include <gtest/gtest.h>

#include "TweenTestSupport.h"

using namespace engine;
using tweentest::Fixture;

namespace {

struct Label : Component {
  float alpha = 1;
};

}  // namespace

TEST(TweenTarget, KillByTargetEndsEveryTweenOfThatTargetOnly) {
  struct Case {
    bool complete;
    float killedValue;  // where the killed tweens stay
    int completions;
  };
  for (const Case& c : {Case{false, 0.2f, 0}, Case{true, 1.0f, 2}}) {
    SCOPED_TRACE(c.complete ? "with complete" : "without complete");
    Fixture f;
    GameObject* icon = CreateGameObject("icon");
    int key = 0;  // any pointer may name a target
    float a = 0, b = 0, inSequence = 0, other = 0, keyed = 0;
    int completions = 0;
    auto done = [&] { ++completions; };
    Fixture::FloatTo(a, 1, 1).SetTarget(icon).OnComplete(done);
    Fixture::FloatTo(b, 1, 1).SetTarget(icon).OnComplete(done);
    Sequence s = Tweens::NewSequence();
    s.Append(Fixture::FloatTo(inSequence, 1, 1).SetTarget(icon).OnComplete(done));
    Fixture::FloatTo(other, 1, 1);
    Fixture::FloatTo(keyed, 1, 1).SetTarget(&key);
    f.app.RunFrames(2);

    EXPECT_EQ(Tweens::Kill(icon, c.complete), 3);
    EXPECT_EQ(completions, c.completions);
    f.app.RunFrames(2);
    EXPECT_NEAR(a, c.killedValue, 1e-4f);
    EXPECT_NEAR(b, c.killedValue, 1e-4f);
    EXPECT_NEAR(inSequence, 0.2f, 1e-4f);  // a nested tween is only killed, its sequence cannot be completed for it
    EXPECT_NEAR(other, 0.4f, 1e-4f);
    EXPECT_EQ(Tweens::Kill(&key), 1);
    EXPECT_EQ(Tweens::Kill(icon), 0);
  }
}

TEST(TweenTarget, ADestroyedTargetIsNeverTouched) {
  Fixture f;
  GameObject* go = CreateGameObject("popup");
  Label* label = go->AddComponent<Label>();
  int touchesAfterDestroy = 0, completions = 0;
  bool destroyed = false;
  float free = 0;
  // The lambdas reach into the label by raw pointer: touching it after destruction is a use after free.
  auto fade = [&](float delay) {
    // clang-format off
    return Tweens::To([&, label] { touchesAfterDestroy += destroyed; return label->alpha; },
                      [&, label](float v) { touchesAfterDestroy += destroyed; label->alpha = v; }, 0, 1)
        // clang-format on
        .SetDelay(delay)
        .SetTarget(label)
        .OnComplete([&] { ++completions; });
  };
  fade(0);
  fade(0.5f);  // still waiting when its target goes
  DOMove(go->transform(), {5, 5, 0}, 1).OnComplete([&] { ++completions; });
  Sequence s = Tweens::NewSequence();
  s.Append(fade(0)).Join(Fixture::FloatTo(free, 1, 1));
  f.app.RunFrames(2);

  Destroy(go);
  f.app.RunFrames(1);  // freed at the end of this frame
  destroyed = true;
  f.app.RunFrames(12);
  EXPECT_EQ(touchesAfterDestroy, 0);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(free, 1.0f);  // the sequence went on without its dead tween
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(f.app.engine().tweens().ActiveCount(), 0u);
}
