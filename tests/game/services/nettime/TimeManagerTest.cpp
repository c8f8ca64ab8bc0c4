#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/util/Clock.h"
#include "game/services/nettime/CloudClockResult.h"
#include "game/services/nettime/TimeManager.h"
#include "tests/support/TestHttpServer.h"

using Tavrin::Services::CloudClockResult;
using Tavrin::Services::TimeManager;
using testsupport::TestHttpServer;

namespace {

constexpr const char* CLOCK_ANSWER =
    R"({"datetime": "2024-05-01T09:30", "currentDateTime": "2024-05-01T09:30-04:00", "utcOffset": "-04:00:00",
        "dayOfTheWeek": "Wednesday", "timeZoneName": "Eastern Standard Time", "currentFileTime": 133589826000000000,
        "ordinalDate": "2024-122", "serviceResponse": null})";

}  // namespace

TEST(CloudClockResult, ReadsTheAnswerFieldByFieldAndRefusesWhatIsNotOne) {
  std::string why;
  const auto answer = CloudClockResult::Parse(CLOCK_ANSWER, &why);
  ASSERT_TRUE(answer) << why;
  EXPECT_EQ(answer->dayOfTheWeek, "Wednesday");
  EXPECT_EQ(answer->utcOffset, "-04:00:00");
  EXPECT_DOUBLE_EQ(answer->currentFileTime, 133589826000000000.0);
  EXPECT_EQ(answer->serviceResponse, "");
  for (const char* bad : {"<html>busy</html>", "[1, 2]", R"({"datetime": 5})"})
    EXPECT_FALSE(CloudClockResult::Parse(bad)) << bad;
}

TEST(TimeManager, LogsTheDeviceTimeThenTheAnswerOrTheFailureByItsKind) {
  TestHttpServer server;
  server.Set("/api/json/est/now", CLOCK_ANSWER);
  server.Set("/api/json/est/busy", "<html>busy</html>");
  server.Set("/api/json/est/gone", TestHttpServer::Response{503, "down"});
  struct Case {
    std::string uri;
    engine::LogLevel level;
    std::string line;
  };
  const std::string closed = "http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/api/json/est/now";
  const std::vector<Case> cases = {
      {server.Url("/api/json/est/now"), engine::LogLevel::Info, std::string("now:\nReceived: ") + CLOCK_ANSWER},
      {server.Url("/api/json/est/busy"), engine::LogLevel::Info, "busy:\nReceived: <html>busy</html>"},
      {server.Url("/api/json/est/gone"), engine::LogLevel::Error, "gone: HTTP Error: HTTP/1.1 503"},
      {closed, engine::LogLevel::Error, "now: Error: "},
      {"", engine::LogLevel::Info, "Time: no world-clock address is set; the network time is not asked for"},
  };
  engine::Clock::SetUtcOffsetMinutes(7 * 60);
  engine::Clock::SetNow(engine::Clock::FromLocal({2024, 5, 1, 9, 30, 15}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    engine::HeadlessApp app;
    engine::LogCapture log;
    engine::GameObject* holder = engine::CreateGameObject("TimeManager");
    holder->SetActive(false);
    holder->AddComponent<TimeManager>()->uri = c.uri;
    holder->SetActive(true);
    EXPECT_TRUE(log.Contains("Time: UTC+07:00 - 2024-05-01T09:30+07:00"));
    auto answered = [&] {
      for (const engine::LogLine& l : log.lines())
        if (l.level == c.level && l.text.rfind(c.line, 0) == 0) return true;
      return false;
    };
    for (int i = 0; i < 1000 && !answered(); ++i) {
      app.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(answered());
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), c.level == engine::LogLevel::Error ? 1u : 0u);
  }
  engine::Clock::Reset();
}
