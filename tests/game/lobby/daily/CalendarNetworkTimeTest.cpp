/*
 * Runs the whole calendar on a world clock named in the service settings, served by a local test
 * server or pointed at a closed port. The settings must be in place before the lobby opens,
 * because the calendar starts its clock then. The tests then run frames until the clock has
 * answered or logged a failure, and check the claimable day and whether the panel opened.
 */
#include <thread>

#include "game/services/settings/ServiceSettings.h"
#include "tests/game/lobby/daily/CalendarFixture.h"
#include "tests/support/TestHttpServer.h"

using namespace calendartest;
using Tavrin::Services::ServiceSettings;
using testsupport::TestHttpServer;

namespace {

/// The calendar on the world clock the service settings name.
class NetworkTimeTest : public CalendarTest {
 protected:
  NetworkTimeTest() { FinishTutorial(); }
  // The settings are shared by the process, so the defaults are put back for later tests.
  ~NetworkTimeTest() override { ServiceSettings::SetCurrent(ServiceSettings{}); }

  void UseWorldClock(const std::string& url) {
    ServiceSettings settings;
    // ASSERT_TRUE leaves only this function, not the calling test, and it needs a void return
    // type.
    ASSERT_TRUE(settings.Set("network_time", url));
    ServiceSettings::SetCurrent(settings);
  }
  /// Runs the lobby until the calendar's clock has answered one way or the other (real time passes).
  void OpenLobbyAndWaitForTheClock(const engine::LogCapture& log) {
    OpenLobby();
    // Ends on success, on a logged clock message or after 2000 rounds. The capture must exist
    // before the lobby opens, or an early message would be missed and the loop would run to its
    // limit.
    for (int i = 0; i < 2000 && !Calendar().clock.IsInitialized() && !log.Contains("Calendar clock: "); ++i) {
      app.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Gives the calendar and its panel frames in which to act on the answer.
    app.RunFrames(2);
  }
};

}  // namespace

TEST_F(NetworkTimeTest, TheWorldClocksTimeDecidesTheDay) {
  // The device says 23 hours since the claim; the world clock says 30.
  SaveClaim(3, hours(23));
  TestHttpServer server;
  // The claim lies 23 hours before NOW, so this makes 23 + 7 = 30 hours. Day 4 is due only by the
  // server's time; by the device's nothing would be.
  const auto worldNow = NOW + hours(7);
  server.Set("/api/json/est/now", R"({"currentDateTime": ")" + Tavrin::Data::DateText::RoundTrip(worldNow) + R"("})");
  UseWorldClock(server.Url("/api/json/est/now"));
  engine::LogCapture log;
  OpenLobbyAndWaitForTheClock(log);
  ASSERT_TRUE(Calendar().clock.IsInitialized());
  EXPECT_EQ(Calendar().availableReward, 4);
  EXPECT_TRUE(PanelShown());
}

TEST_F(NetworkTimeTest, ACalendarWhoseClockFailsStaysClosedAndIdle) {
  // Nothing listens on this port, so the request fails without a server having to play the error.
  UseWorldClock("http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/api/json/est/now");
  engine::LogCapture log;
  OpenLobbyAndWaitForTheClock(log);
  // The first wait may end on an earlier clock message, so this one goes on until the calendar
  // itself gives up.
  for (int i = 0; i < 2000 && !log.Contains("the calendar stays closed"); ++i) {
    app.RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(log.Contains("the calendar stays closed"));
  EXPECT_FALSE(Calendar().clock.IsInitialized());
  EXPECT_EQ(Calendar().availableReward, 0) << "no day is decided without a time";
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(DailyBadge(), 0);
}
