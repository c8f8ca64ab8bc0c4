/*
 * Checks the animator's triggers, timed states, clock choice and warnings on one small state
 * machine. Each test builds a fresh Wall and steps its headless app by whole frames, so elapsed
 * time is exact and no real waiting is needed.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

// The wall's picture: "Hit" flashes for half a second and returns by itself.
struct Wall {
  // At 0.125 seconds a frame, the half second of "Hit" is exactly four frames.
  HeadlessApp app{0.125f};
  Animator* animator = CreateGameObject("wall")->AddComponent<Animator>();
  std::vector<std::string> entered;
  Wall() {
    for (const char* name : {"Normal", "Hit", "Immortal"}) {
      Animator::State state;
      state.name = name;
      // The callback holds this Wall's address, so a Wall must stay where it was built.
      state.onEnter = [this, name] { entered.emplace_back(name); };
      if (state.name == "Hit") {
        state.duration = 0.5f;
        state.next = "Normal";
      }
      animator->AddState(std::move(state));
    }
    // An empty source lets the trigger fire from any state, while "Immortal" below needs "Normal".
    animator->AddTransition("", "Hit", "Hit").AddTransition("", "Normal", "Normal");
    animator->AddTransition("Normal", "Immortal", "Immortal");
  }
};

}  // namespace

TEST(Animator, TriggersSwitchAtOnceAndTimedStatesMoveOn) {
  Wall w;
  w.app.RunFrames(1);
  EXPECT_EQ(w.animator->currentState(), "Normal");
  w.animator->SetTrigger("Hit");
  EXPECT_EQ(w.animator->currentState(), "Hit");
  // Three frames make 0.375 seconds, still inside "Hit"; the fourth reaches 0.5 and moves on.
  w.app.RunFrames(3);
  EXPECT_EQ(w.animator->currentState(), "Hit");
  w.app.RunFrames(1);
  EXPECT_EQ(w.animator->currentState(), "Normal");

  w.animator->SetTrigger("Hit");
  w.animator->SetTrigger("Immortal");  // only from "Normal": dropped
  EXPECT_EQ(w.animator->currentState(), "Hit");
  EXPECT_EQ(w.entered, (std::vector<std::string>{"Normal", "Hit", "Normal", "Hit"}));
}

TEST(Animator, GameTimeStopsItUnlessItRunsOnRealTime) {
  for (bool realTime : {false, true}) {
    Wall w;
    w.animator->useRealTime = realTime;
    w.app.RunFrames(1);
    w.animator->SetTrigger("Hit");
    Time::SetTimeScale(0);
    // Eight frames are a full second, twice what "Hit" needs, so only a stopped clock can hold it
    // there.
    w.app.RunFrames(8);
    EXPECT_EQ(w.animator->currentState(), realTime ? "Normal" : "Hit");
  }
}

TEST(Animator, UnknownTriggersAndStatesAreLogged) {
  Wall w;
  w.app.RunFrames(1);
  LogCapture log;
  w.animator->SetTrigger("Explode");
  EXPECT_FALSE(w.animator->Play("Gone"));
  EXPECT_EQ(w.animator->currentState(), "Normal");
  // One warning for the unknown trigger and one for the unknown state.
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2u);
}
