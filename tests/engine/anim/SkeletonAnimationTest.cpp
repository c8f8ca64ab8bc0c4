/*
 * Plays short synthetic clips on a skeleton inside a headless app and checks which events and
 * completions are heard, in which frame, and what pose and colour result. Each test builds a fresh
 * Stage, sets or queues clips on track 0, then advances whole frames. The callbacks a Stage
 * registers append to one list, so the order across events and completions is checked along with
 * their frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// 0.0625 is exact in binary, so adding up frames brings no rounding: eight steps are exactly 0.5,
// which is why some times below are compared for equality.
constexpr float kStep = 1.0f / 16;

// "fall" sits halfway through "die", so its frame is half the completion frame. At normal speed
// "attack" falls between two frames (9.6 steps), while "a" lands on frame 4 exactly.
std::shared_ptr<SkeletonData> Unit() {
  auto data = std::make_shared<SkeletonData>("archer");
  data->AddAnimation("shoot", 1.0f, PuppetMotion::Attack)
      .AddEvent("start", 0)
      .AddEvent("a", 0.25f)
      .AddEvent("attack", 0.6f);
  data->AddAnimation("die", 0.5f, PuppetMotion::Death).AddEvent("fall", 0.25f);
  data->AddAnimation("idle", 1.0f, PuppetMotion::Idle);
  data->AddSkin("Skin_01", "bow_1");
  data->AddSkin("Skin_02", "bow_2");
  return data;
}

// A skeleton that writes "frame:what" for every event and completion.
struct Stage {
  // Must stay above the skeleton: members initialise in this order, and CreateGameObject needs a
  // running engine.
  HeadlessApp app{kStep};
  SkeletonAnimation* skeleton = CreateGameObject("unit")->AddComponent<SkeletonAnimation>();
  std::vector<std::string> heard;
  int frame = 0;
  Stage() {
    skeleton->SetSkeletonData(Unit());
    // Both callbacks keep this Stage's address, so a Stage has to stay where it was built.
    skeleton->events.Add([this](TrackEntry&, const AnimationEvent& e) { heard.push_back(Line(e.name)); });
    skeleton->completed.Add([this](TrackEntry& t) { heard.push_back(Line("complete " + t.name())); });
  }
  std::string Line(const std::string& what) const { return std::to_string(frame) + ":" + what; }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Counted before the frame runs, so whatever is heard during the first frame is written as
      // 1.
      ++frame;
      app.RunFrames(1);
    }
  }
};

}  // namespace

TEST(SkeletonAnimation, LoopEventsFireOncePerLoopAtTheirTimesAtAnySpeed) {
  // Speed 8 jumps over two events in one frame, speed 40 over whole loops.
  for (float speed : {1.0f, 2.0f, 0.5f, 8.0f, 40.0f}) {
    Stage s;
    s.skeleton->SetAnimation(0, "shoot", true);
    s.skeleton->timeScale = speed;
    const int frames = 48;
    s.Run(frames);

    // What should be heard: loop by loop, each event then the loop's end, in
    // the frame whose playback reaches it.
    const double played = frames * kStep * speed;
    std::vector<std::string> expected;
    // The frame in which playback reaches t. At speed 2 a frame plays 0.125 s, so "attack" at 0.6
    // gives 4.8 and is due in frame 5. Time 0 is raised to frame 1, and the tiny subtraction keeps
    // a quotient rounded just above a whole number from slipping into the next frame.
    auto frameOf = [&](double t) { return std::max(1, static_cast<int>(std::ceil(t / (kStep * speed) - 1e-9))); };
    // The bound is inclusive: at speed 1 exactly 3 s are played, so the "start" of loop 3 is due
    // in frame 48, right after loop 2 completes.
    for (int loop = 0; loop <= played; ++loop) {
      for (auto [name, time] : {std::pair{"start", 0.0}, {"a", 0.25}, {"attack", 0.6}})
        if (loop + time <= played) expected.push_back(std::to_string(frameOf(loop + time)) + ":" + name);
      if (loop + 1 <= played) expected.push_back(std::to_string(frameOf(loop + 1)) + ":complete shoot");
    }
    EXPECT_EQ(s.heard, expected) << "speed " << speed;
  }
}

TEST(SkeletonAnimation, OneShotsCompleteOnceAndHoldTheirEnd) {
  struct Case {
    float speed;
    int completeFrame;  // a 0.5 s clip at 1/16 s a frame
  };
  for (const Case c : {Case{1, 8}, Case{2, 4}, Case{0.5f, 16}}) {
    Stage s;
    s.skeleton->timeScale = c.speed;
    int entryCompletes = 0;
    TrackEntry* entry = s.skeleton->SetAnimation(0, "die", false);
    entry->onComplete = [&](TrackEntry&) { ++entryCompletes; };
    // Runs far past the slowest completion, at frame 16, so a second one would show in the list or
    // in the counter.
    s.Run(40);
    EXPECT_EQ(s.heard, (std::vector<std::string>{std::to_string(c.completeFrame / 2) + ":fall",
                                                 std::to_string(c.completeFrame) + ":complete die"}))
        << c.speed;
    EXPECT_EQ(entryCompletes, 1);
    ASSERT_EQ(s.skeleton->GetCurrent(0), entry);
    EXPECT_EQ(entry->AnimationTime(), 0.5);
    EXPECT_EQ(s.skeleton->FinalColor().a, 0);  // the death motion faded it out
  }
}

TEST(SkeletonAnimation, QueuedClipsTakeOverAtTheEndWithTheRestOfTheFrame) {
  Stage s;
  // A frame of 0.1875 s does not divide the clip's 0.5 s, so "die" ends inside frame 3 and 0.0625
  // s is left over for the next clip.
  s.app.SetFrameStep(3 * kStep);
  s.skeleton->SetAnimation(0, "die", false);
  TrackEntry* idle = s.skeleton->AddAnimation(0, "idle", true);
  s.Run(3);  // 0.5625 s: "die" ends at 0.5
  EXPECT_EQ(s.skeleton->GetCurrent(0), idle);
  EXPECT_DOUBLE_EQ(idle->trackTime, 0.0625);
  EXPECT_EQ(s.heard, (std::vector<std::string>{"2:fall", "3:complete die"}));

  // Queued after a loop: it starts where the current loop ends.
  TrackEntry* die = s.skeleton->AddAnimation(0, "die", false);
  s.Run(6);  // 1.125 s further: past idle's first loop end at 1.0
  EXPECT_EQ(s.skeleton->GetCurrent(0), die);
  // 0.0625 + 1.125 - 1.0 = 0.1875 s: the queued clip also receives the time past the loop's end.
  EXPECT_DOUBLE_EQ(die->trackTime, 0.0625 + 6 * 3 * kStep - 1.0);
}

TEST(SkeletonAnimation, ACallbackThatSwitchesClipsStopsTheOldOnesEvents) {
  Stage s;
  s.skeleton->timeScale = 16;  // the whole loop in one frame
  s.skeleton->events.Add([&](TrackEntry&, const AnimationEvent& e) {
    if (e.name == "a") s.skeleton->SetAnimation(0, "idle", true);
  });
  s.skeleton->SetAnimation(0, "shoot", true);
  s.Run(1);
  // "attack" and the loop's completion lie within the same one-second frame, yet neither is heard
  // once the callback has replaced the clip.
  EXPECT_EQ(s.heard, (std::vector<std::string>{"1:start", "1:a"}));
  EXPECT_TRUE(s.skeleton->IsPlaying("idle"));
}

TEST(SkeletonAnimation, PuppetMotionMovesAndTintsThePictureOnGameTime) {
  Stage s;
  GameObject* picture = CreateGameObject("Picture", &s.skeleton->gameObject());
  auto* renderer = picture->AddComponent<SpriteRenderer>();
  s.skeleton->SetAnimation(0, "idle", true);
  s.Run(4);  // a quarter of the breath: the top of the bob
  EXPECT_GT(picture->transform().localPosition.y, 0.02f);
  EXPECT_EQ(renderer->sprite, "bow_1");

  ASSERT_TRUE(s.skeleton->SetSkin("Skin_02"));
  s.skeleton->color = Color{200, 100, 50, 255};
  s.Run(1);
  EXPECT_EQ(renderer->sprite, "bow_2");
  EXPECT_EQ(renderer->color, (Color{200, 100, 50, 255}));
  // The base red is 200, so a higher value one frame later can only come from the flash.
  s.skeleton->Flash(Color{255, 0, 0, 255}, 0.5f);
  s.Run(1);
  EXPECT_GT(renderer->color.r, 200);  // on its way back from red

  Time::SetTimeScale(0);
  const Vec3 still = picture->transform().localPosition;
  s.Run(5);
  EXPECT_EQ(picture->transform().localPosition, still);
  // Game time still stands at scale 0 here, so the movement that follows comes from real time
  // alone.
  s.skeleton->useRealTime = true;
  s.Run(5);
  EXPECT_NE(picture->transform().localPosition, still);
}

TEST(SkeletonAnimation, APoseStepRateHoldsEachPoseUntilItsNextStep) {
  Stage s;
  auto* smooth = CreateGameObject("smooth")->AddComponent<SkeletonAnimation>();
  smooth->SetSkeletonData(Unit());
  const Transform& stepped = CreateGameObject("Picture", &s.skeleton->gameObject())->transform();
  const Transform& moving = CreateGameObject("Picture", &smooth->gameObject())->transform();
  s.skeleton->poseStepRate = 4;  // a new pose every four frames
  s.skeleton->SetAnimation(0, "idle", true);
  smooth->SetAnimation(0, "idle", true);
  std::vector<Vec3> held, free;
  // Index i holds frame i + 1: index 3 is frame 4 at 0.25 s, the first new step, and index 7 is
  // frame 8 at 0.5 s, the second.
  for (int i = 0; i < 8; ++i) {
    s.Run(1);
    held.push_back(stepped.localPosition);
    free.push_back(moving.localPosition);
  }
  EXPECT_EQ(held[0], held[2]);  // frames 1 to 3 show the pose of time 0
  EXPECT_EQ(held[3], free[3]);  // a step lands on the smooth curve...
  EXPECT_NE(held[3], held[2]);
  EXPECT_EQ(held[6], held[3]);  // ...and holds it
  EXPECT_EQ(held[7], free[7]);
}

TEST(SkeletonAnimation, UnknownNamesAreLoggedAndChangeNothing) {
  Stage s;
  s.skeleton->SetAnimation(0, "idle", true);
  // Captures from here on, so the count of three covers just the refused calls: an unknown clip, a
  // track number that is not accepted although the clip exists, and an unknown skin.
  LogCapture log;
  EXPECT_EQ(s.skeleton->SetAnimation(0, "jump", true), nullptr);
  EXPECT_EQ(s.skeleton->AddAnimation(9, "idle", true), nullptr);
  EXPECT_FALSE(s.skeleton->SetSkin("Skin_99"));
  EXPECT_TRUE(s.skeleton->IsPlaying("idle"));
  EXPECT_EQ(s.skeleton->skin(), "Skin_01");
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 3u);
}
