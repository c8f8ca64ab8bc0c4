/*
 * Checks where the calendar's clock takes its time from and how it moves afterwards. With no
 * address set it reads the device clock; with one it asks a web server and reads the
 * currentDateTime field of the JSON answer. Both paths go through the Initialize helper, which
 * starts the clock and runs frames until the callback has answered. After that the clock moves by
 * what Advance is given, whatever the device clock does.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"
#include "engine/util/Clock.h"
#include "game/lobby/daily/CalendarClock.h"
#include "tests/support/TestHttpServer.h"

using Tavrin::UI::Lobby::CalendarClock;
using testsupport::TestHttpServer;

namespace {

struct Outcome {
  bool error = false;
  std::string message;
};

/// Initialises the clock and runs frames until it has answered (a request takes real time).
std::optional<Outcome> Initialize(engine::HeadlessApp& app, CalendarClock& clock) {
  // Stays empty until the callback runs, so an empty result means that the clock never answered.
  std::optional<Outcome> outcome;
  clock.Initialize([&](bool error, const std::string& message) { outcome = Outcome{error, message}; });
  // Gives up after 2000 rounds of at least 2 ms, about four seconds or more. The sleep gives the
  // request real time, and the frames let the app deliver its answer.
  for (int i = 0; i < 2000 && !outcome; ++i) {
    app.RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return outcome;
}

}  // namespace

TEST(CalendarClock, ReadsTheDeviceClockAtOnceAndThenRunsOnRealTime) {
  engine::HeadlessApp app;
  const auto now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 25} + std::chrono::hours(10);
  engine::Clock::SetNow(now);
  CalendarClock clock;
  // These 60 seconds must be lost: the time checked at the end is the start plus 1.5 seconds, not
  // plus 61.5.
  clock.Advance(60);
  EXPECT_EQ(clock.Now(), CalendarClock::TimePoint{}) << "nothing moves before it is read";
  const auto outcome = Initialize(app, clock);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->error);
  EXPECT_TRUE(clock.IsInitialized());
  engine::Clock::SetNow(now + std::chrono::hours(48));  // the device clock changed while playing
  clock.Advance(1.5);
  EXPECT_EQ(clock.Now(), now + std::chrono::milliseconds(1500));
  // The pinned time is shared by the whole process, so it is released for the tests that follow.
  engine::Clock::Reset();
}

TEST(CalendarClock, TakesAWorldClocksTimeOrReportsWhyNotAfterItsRetries) {
  TestHttpServer server;
  server.Set("/now", R"({"currentDateTime": "2024-05-01T09:30-04:00", "dayOfTheWeek": "Wednesday"})");
  server.Set("/busy", "<html>busy</html>");
  // Valid JSON with an empty date, so the failure comes from reading the date and not from parsing
  // the answer.
  server.Set("/blank", R"({"currentDateTime": ""})");
  server.Set("/gone", TestHttpServer::Response{503, "down"});
  const struct {
    const char* path;
    bool error;
    const char* why;
  } cases[] = {
      {"/now", false, ""},
      {"/busy", true, "parse error"},
      {"/blank", true, "\"\" is not a date"},
      {"/gone", true, "503"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // A new app, log and clock for each case, so neither a time already read nor an earlier error
    // can carry over.
    engine::HeadlessApp app;
    engine::LogCapture log;
    CalendarClock clock;
    clock.address = server.Url(c.path);
    // One retry on top of the first request makes the two hits expected below.
    clock.maxRetries = 1;
    const auto outcome = Initialize(app, clock);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->error, c.error);
    EXPECT_EQ(clock.IsInitialized(), !c.error);
    if (c.error) {
      EXPECT_EQ(server.Hits(c.path), 2) << "asked once more";
      EXPECT_NE(outcome->message.find(c.why), std::string::npos) << outcome->message;
      // Two failed requests still give a single error entry.
      EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
    } else {
      // 09:30 at an offset of -04:00 is 13:30 UTC, so the offset has to be applied and not
      // dropped.
      EXPECT_EQ(clock.Now(), std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + std::chrono::hours(13) +
                                 std::chrono::minutes(30));
    }
  }
}
