/*
 * Checks which day the calendar offers for a given saved claim and how the panel, badge, cells and
 * buttons show it. The table test writes the saved values, opens the lobby and compares the
 * visible state, row by row. A further test starts one hour before the next day and moves the
 * calendar's own clock across the limit. The last one covers the format of the countdown.
 */
#include <optional>
#include <vector>

#include "tests/game/lobby/daily/CalendarFixture.h"

using namespace calendartest;

namespace {

// Both values are kept as text so that a row can store something unreadable, such as "two" for the
// day or "yesterday" for the time.
struct Saved {
  std::optional<std::string> lastReward;  // as stored; none: not stored
  std::optional<std::string> lastRewardTime;
};

struct Case {
  const char* name;
  Saved saved;
  bool tutorialDone;
  int claimable;  // 0 for none
  bool panelShown;
  const char* states;  // day 1 first: 0 available, 1 not yet, 2 claimed
  const char* logged;  // a warning the case expects, or empty
};

}  // namespace

// The calendar's seven days as the lobby finds them, one case per row.
TEST_F(CalendarTest, FindsTheClaimableDayFromTheSavedClaim) {
  // A negative argument gives a time after NOW, as if the device clock had been set back since the
  // claim.
  const auto at = [](hours ago) { return Tavrin::Data::DateText::RoundTrip(NOW - ago); };
  // clang-format off
  const std::vector<Case> cases = {
      {"first launch after the tutorial", {}, true, 1, true, "0111111", ""},
      {"first launch before the tutorial: only the badge", {}, false, 1, false, "0111111", ""},
      {"23 hours after claiming day 3", {"3", at(hours(23))}, true, 0, false, "2221111", ""},
      {"30 hours after claiming day 3", {"3", at(hours(30))}, true, 4, true, "2220111", ""},
      {"50 hours after day 3: the run starts again", {"3", at(hours(50))}, true, 1, true, "0111111", ""},
      {"a day after the last day", {"7", at(hours(25))}, true, 1, true, "0111111", ""},
      {"clock set back by a day", {"3", at(hours(-25))}, true, 4, true, "2220111", ""},
      {"clock set back by two days", {"3", at(hours(-49))}, true, 1, true, "0111111", ""},
      {"a claim time that is no date", {"3", "yesterday"}, true, 1, true, "0111111",
       "the saved claim time \"yesterday\" is not a date"},
      {"a last day outside the calendar", {"12", at(hours(25))}, true, 1, true, "0111111",
       "the saved last day \"12\" is not one of its 7 days"},
      {"a last day that is no number", {"two", at(hours(5))}, true, 0, false, "1111111",
       "the saved last day \"two\" is not one of its 7 days"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The store keeps its values between rows. Without this, a row that saves nothing would find
    // the claim of the row before it.
    Prefs().DeleteKey(DailyRewards::LAST_REWARD);
    Prefs().DeleteKey(DailyRewards::LAST_REWARD_TIME);
    if (c.saved.lastReward) Prefs().SetString(DailyRewards::LAST_REWARD, *c.saved.lastReward);
    if (c.saved.lastRewardTime) Prefs().SetString(DailyRewards::LAST_REWARD_TIME, *c.saved.lastRewardTime);
    // Set before the lobby opens, because it decides whether the panel may open by itself.
    Data()->userTutData.isAllDone = c.tutorialDone;
    // A new capture for each row, so the count below holds only this row's warnings.
    engine::LogCapture log;
    OpenLobby();
    EXPECT_EQ(Calendar().availableReward, c.claimable);
    EXPECT_EQ(PanelShown(), c.panelShown);
    // The badge follows the claimable day alone. Before the tutorial is done it shows 1 although
    // the panel stays closed.
    EXPECT_EQ(DailyBadge(), c.claimable > 0 ? 1 : 0);
    EXPECT_EQ(CellStates(), c.states);
    EXPECT_EQ(Panel()._btnClaim->gameObject().activeSelf(), c.claimable > 0);
    // Claim and close exclude each other: while a reward waits, the panel offers no close button.
    EXPECT_EQ(Panel()._btnClose->gameObject().activeSelf(), c.claimable == 0);
    // An empty text starts with the terminating zero, so rows that expect no warning skip the
    // count.
    if (*c.logged) {
      EXPECT_EQ(log.Count(c.logged), 1u) << "reported once, however often the panel refreshes";
    }
  }
}

TEST_F(CalendarTest, CountsDownToTheNextDayAndOpensWhenItComes) {
  FinishTutorial();
  SaveClaim(3, hours(23));
  OpenLobby();
  EXPECT_EQ(Panel()._txtTitle->text, "Daily Login Gift  <color=#f6e19c>3 </color>/ 7");
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(Calendar().GetTimeDifference());
  // One hour is left of the 24. Frames run while the lobby opens may have used up a little of it,
  // so a range is checked and not an exact value.
  EXPECT_GT(left, std::chrono::minutes(59));
  EXPECT_LE(left, std::chrono::minutes(60));
  EXPECT_EQ(Panel()._txtTimeNext->text,
            "Come back in " + DailyRewards::GetFormattedTime(Calendar().GetTimeDifference()) + " for your next reward");
  EXPECT_EQ(Panel()._txtTimeNext->text.substr(0, 16), "Come back in 00:");

  // The calendar's clock runs on real time: an hour later day 4 is there and the panel opens itself.
  Calendar().clock.Advance(3600);
  // The clock now stands at 23 + 1 = 24 hours after the claim. The calendar needs frames to notice
  // that and open the panel.
  app.RunFrames(2);
  EXPECT_EQ(Calendar().availableReward, 4);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Panel()._txtTimeNext->text, "Welcome back! Take your gift!");
  EXPECT_EQ(DailyBadge(), 1);
}

TEST(CalendarFormat, ShowsHoursMinutesAndSeconds) {
  using std::chrono::seconds;
  EXPECT_EQ(DailyRewards::GetFormattedTime(seconds(3599)), "00:59:59");
  // 26 * 3600 + 61 seconds are 26 hours, 1 minute and 1 second. Hours run on past 24 and do not
  // roll over into days.
  EXPECT_EQ(DailyRewards::GetFormattedTime(seconds(26 * 3600 + 61)), "26:01:01");
  // A time already past is shown as zero, without a minus sign.
  EXPECT_EQ(DailyRewards::GetFormattedTime(seconds(-5)), "00:00:00");
}
