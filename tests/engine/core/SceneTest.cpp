/*
 * Checks scene loading and fixed-step timing through a HeadlessApp, which runs an exact number of
 * frames on demand. Two one-object scenes are registered, then loaded at once or in the
 * background, where a gate on the operation decides when the switch may happen. The timing test
 * counts fixed steps at several time scales. Each test builds its own app, so scenes and objects
 * start fresh.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

struct Marker : Component {};

void RegisterTwoScenes(SceneManager& scenes, int loadSteps) {
  SceneDefinition a{[](Scene&) { CreateGameObject("a-object")->AddComponent<Marker>(); }, {}};
  SceneDefinition b{[](Scene&) { CreateGameObject("b-object")->AddComponent<Marker>(); }, {}};
  // Empty steps still count as loading work, so the caller decides how much there is to do before
  // the gate.
  for (int i = 0; i < loadSteps; ++i) b.loadSteps.push_back([] {});
  scenes.RegisterScene("A", a);
  scenes.RegisterScene("B", b);
}

}  // namespace

TEST(Scenes, AsyncLoadWaitsForTheGateAndReplacesTheOldScene) {
  HeadlessApp app;
  SceneManager& scenes = app.engine().scenes();
  RegisterTwoScenes(scenes, 3);
  scenes.LoadScene("A");
  ASSERT_EQ(scenes.GetActiveScene().name(), "A");

  GameObject* keeper = CreateGameObject("keeper");
  DontDestroyOnLoad(keeper);
  // The Ref is taken while A is active; it turns false once its object is destroyed, which a raw
  // pointer could not show.
  Ref<GameObject> aObject = scenes.GetActiveScene().roots().front();

  auto op = scenes.LoadSceneAsync("B");
  op->allowSceneActivation = false;
  EXPECT_EQ(scenes.LoadSceneAsync("B"), op) << "a second request returns the pending one";
  float last = -1;
  for (int i = 0; i < 6; ++i) {
    app.RunFrames(1);
    EXPECT_GE(op->progress(), last);
    last = op->progress();
  }
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(scenes.GetActiveScene().name(), "A") << "held by the gate";

  // Time is stopped on purpose: the switch must still complete in one frame and set the scale back
  // to 1.
  Time::SetTimeScale(0);
  op->allowSceneActivation = true;
  app.RunFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(scenes.GetActiveScene().name(), "B");
  EXPECT_FALSE(aObject) << "the old scene's objects are gone";
  EXPECT_TRUE(Ref<GameObject>(keeper)) << "persistent objects survive";
  EXPECT_EQ(Time::TimeScale(), 1.0f) << "a scene change resumes normal time";
}

TEST(Scenes, UnknownSceneIsRefusedWithALogLine) {
  LogCapture log;
  HeadlessApp app;
  EXPECT_FALSE(app.engine().scenes().LoadScene("Nowhere"));
  EXPECT_EQ(app.engine().scenes().LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST(Time, FixedStepsFollowGameTime) {
  struct Counter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  struct Case {
    float scale;
    // At scale 0.2, ten frames give 10 * 0.1 * 0.2 = 0.2 s of game time, a fifth of the 50 steps,
    // so 10.
    int expected;  // fixed steps in 1 s of frames of 0.1 s
  };
  for (Case c : {Case{1, 50}, Case{0.2f, 10}, Case{0, 0}}) {
    HeadlessApp app(0.1f);
    auto* counter = CreateGameObject("c")->AddComponent<Counter>();
    app.RunFrames(1);  // Start first
    // Drops any steps counted during the starting frame, so only the ten measured frames remain.
    counter->steps = 0;
    Time::SetTimeScale(c.scale);
    app.RunFrames(10);
    EXPECT_EQ(counter->steps, c.expected) << "scale " << c.scale;
  }
}
