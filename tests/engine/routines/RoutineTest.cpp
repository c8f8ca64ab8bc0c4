/*
 * Checks when routines start, resume and stop. A headless app steps frames of fixed length, while
 * a Runner component's routines record their progress in a trace or a counter that the tests read
 * between frames. Control passes from StartCoroutine, which runs a routine to its first wait, to
 * RunFrames, which resumes it when the wait is over.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

// A component whose routines write what they reached into `trace`.
struct Runner : Component {
  std::vector<std::string> trace;
  // Raised when a timed wait has run out; FramesUntilFinished stops at the first frame that leaves
  // it above 0.
  int finished = 0;

  Routine WaitGame(double s) {
    co_await WaitForSeconds{s};
    ++finished;
  }
  Routine WaitReal(double s) {
    co_await WaitForSecondsRealtime{s};
    ++finished;
  }
  Routine Child() {
    trace.push_back("child start");
    co_await NextFrame{};
    trace.push_back("child end");
  }
  Routine Parent() {
    trace.push_back("parent start");
    co_await Child();
    trace.push_back("parent after child");
    co_await EndOfFrame{};
    trace.push_back("parent end");
  }
  Routine Forever() {
    for (;;) {
      co_await NextFrame{};
      trace.push_back("tick");
    }
  }
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
};

struct Fixture {
  // Must stay declared before runner: members are initialised in order, and the runner's object is
  // created once the app exists.
  HeadlessApp app{0.1f};
  Runner* runner = CreateGameObject("runner")->AddComponent<Runner>();
  // Frames until `runner->finished` changes, or -1.
  int FramesUntilFinished(int limit = 1000) {
    for (int i = 1; i <= limit; ++i) {
      app.RunFrames(1);
      if (runner->finished) return i;
    }
    return -1;
  }
};

}  // namespace

TEST(Routines, GameAndRealTimeWaitsAgainstTheTimeScale) {
  struct Case {
    float scale;
    bool realTime;
    int frames;  // at 0.1 s a frame, for a 1 s wait; -1 never
  };
  // Game time moves 0.1 s times the scale per frame, so at 0.2 a 1 s wait takes 1 / 0.02 = 50
  // frames, and at 0 it never ends. Real time ignores the scale and takes 10.
  const Case cases[] = {
      {1.0f, false, 10}, {0.2f, false, 50}, {0.0f, false, -1}, {1.0f, true, 10}, {0.2f, true, 10}, {0.0f, true, 10},
  };
  for (const Case& c : cases) {
    Fixture f;
    Time::SetTimeScale(c.scale);
    f.runner->StartCoroutine(c.realTime ? f.runner->WaitReal(1.0) : f.runner->WaitGame(1.0));
    EXPECT_EQ(f.FramesUntilFinished(200), c.frames) << "scale " << c.scale << (c.realTime ? " real" : " game");
  }
}

TEST(Routines, NestedRoutinesRunInsideTheirParentAndEndOfFrameComesLast) {
  Fixture f;
  f.runner->StartCoroutine(f.runner->Parent());
  // No frame has run yet: starting the parent already carried it into the child, up to the child's
  // first wait.
  EXPECT_EQ(f.runner->trace, (std::vector<std::string>{"parent start", "child start"}));
  // This single frame adds three entries, "child end", "parent after child" and "parent end", to
  // the two already there.
  f.app.RunFrames(1);
  EXPECT_EQ(f.runner->trace.back(), "parent end") << "the end-of-frame wait resumes in the same frame";
  EXPECT_EQ(f.runner->trace.size(), 5u);
}

TEST(Routines, StopOneAllOrByDeactivationAndSeveralCopiesRunAtOnce) {
  Fixture f;
  auto a = f.runner->StartCoroutine(f.runner->Forever());
  f.runner->StartCoroutine(f.runner->Forever());
  f.app.RunFrames(1);
  EXPECT_EQ(f.runner->trace.size(), 2u) << "two copies tick";
  f.runner->StopCoroutine(a);
  f.runner->StopCoroutine(a);  // stopping a stopped routine is harmless
  f.app.RunFrames(1);
  // Only the second copy ticked in this frame: 2 + 1 = 3.
  EXPECT_EQ(f.runner->trace.size(), 3u);

  f.runner->gameObject().SetActive(false);
  f.app.RunFrames(3);
  EXPECT_EQ(f.runner->trace.size(), 3u) << "deactivation stops the owner's routines";
  EXPECT_EQ(f.app.engine().routines().RunningCount(), 0u);

  f.runner->gameObject().SetActive(true);
  f.runner->StartCoroutine(f.runner->Forever());
  f.runner->StopAllCoroutines();
  EXPECT_EQ(f.app.engine().routines().RunningCount(), 0u);
}

TEST(Routines, DestroyedOwnerStopsItsRoutinesAndErrorsAreLogged) {
  LogCapture log;
  Fixture f;
  f.runner->StartCoroutine(f.runner->Forever());
  f.runner->StartCoroutine(f.runner->Throws());
  f.app.RunFrames(1);
  EXPECT_TRUE(log.Contains("boom"));
  // The routine that threw is gone, while the endless one beside it keeps running.
  EXPECT_EQ(f.app.engine().routines().RunningCount(), 1u);
  Destroy(&f.runner->gameObject());
  f.app.RunFrames(2);
  EXPECT_EQ(f.app.engine().routines().RunningCount(), 0u);
}

TEST(Routines, ConditionWaitsAndStartingOnAnInactiveObjectDoNothingHarmful) {
  LogCapture log;
  Fixture f;
  bool open = false;
  int passed = 0;
  struct Gate : Component {
    // The waiting coroutine keeps these references, not copies, so the caller's variables must
    // outlive the wait.
    Routine Wait(bool& open, int& passed) {
      co_await WaitUntil{[&open] { return open; }};
      ++passed;
    }
  };
  // Sits on the runner's own object, so deactivating the runner below makes the gate inactive too.
  Gate* gate = f.runner->gameObject().AddComponent<Gate>();
  gate->StartCoroutine(gate->Wait(open, passed));
  f.app.RunFrames(3);
  EXPECT_EQ(passed, 0);
  open = true;
  f.app.RunFrames(1);
  EXPECT_EQ(passed, 1);

  f.runner->gameObject().SetActive(false);
  EXPECT_FALSE(gate->StartCoroutine(gate->Wait(open, passed)).IsValid());
  EXPECT_TRUE(log.Contains("inactive"));
}
