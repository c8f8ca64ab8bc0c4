/*
 * Calls the engine's static entry points first without an engine and then with one. Without one
 * they return neutral values and log a single line each; the same calls take effect once an app
 * exists.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"
#include "engine/messages/Messenger.h"
#include "engine/pool/PoolManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

TEST(Facades, BeforeAnEngineRunsTheyLogOnceAndDoNothing) {
  // The check needs a state with no engine, so no app may be alive yet.
  ASSERT_FALSE(Engine::HasCurrent());
  LogCapture log;
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"Time::SetTimeScale", [] { Time::SetTimeScale(0.2f); }},
      {"Time::TimeScale", [] { EXPECT_EQ(Time::TimeScale(), 1); }},
      {"Time::DeltaTime", [] { EXPECT_EQ(Time::DeltaTime(), 0); }},
      {"Time::SetTargetFrameRate", [] { Time::SetTargetFrameRate(30); }},
      {"Time::FrameCount", [] { EXPECT_EQ(Time::FrameCount(), 0u); }},
      {"CreateGameObject", [] { EXPECT_EQ(CreateGameObject("early"), nullptr); }},
      {"FindObjectOfType", [] { EXPECT_EQ(FindObjectOfType<Component>(), nullptr); }},
      {"PoolManager::Create", [] { EXPECT_EQ(PoolManager::Create("Enemies"), nullptr); }},
      {"Messenger::Get", [] { Messenger::Get().Broadcast("EARLY"); }},
  };
  // The second round shows that repeated calls add no further lines.
  for (int round = 0; round < 2; ++round)
    for (const auto& [facade, call] : calls) call();
  for (const auto& [facade, call] : calls) {
    // The message names the facade, so each one is counted separately and one cannot use up
    // another's line.
    EXPECT_EQ(log.Count(fmt::format("{0} was called before an engine runs; it does nothing", facade)), 1u) << facade;
  }

  HeadlessApp app;  // once an engine runs, the facades act on it
  Time::SetTimeScale(0.5f);
  EXPECT_EQ(Time::TimeScale(), 0.5f);
  EXPECT_NE(CreateGameObject("later"), nullptr);
}
