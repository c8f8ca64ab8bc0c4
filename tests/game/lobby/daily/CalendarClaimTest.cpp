/*
 * Claims calendar days and checks everything a claim touches: the player's balance, the summary
 * panel, the analytics event, the saved claim, the cells and the badge. A test writes any earlier
 * claim first and then opens the lobby, because the calendar works out the claimable day from the
 * saved values. The claim goes through the button or straight through ClaimPrize, and the results
 * are read from the live objects and from the store. The remaining tests cover how unit names map
 * to reward types and, in debug builds, the buttons that shift the calendar's time.
 */
#include <memory>

#include "game/data/tables/DailyRewardsData.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/RewardPanel.h"
#include "tests/game/lobby/daily/CalendarFixture.h"
#include "tests/game/ui/ScreenWorld.h"

using namespace calendartest;
using Tavrin::Data::RewardType;

namespace {

class CalendarClaimTest : public CalendarTest {
 protected:
  CalendarClaimTest() {
    // The recorder fills the events member, which is already built when the constructor's body
    // runs. The destructor takes the recorder out again before that member is destroyed.
    Tavrin::Services::Analytics::SetCurrent(std::make_unique<screentest::RecordedAnalytics>(events));
    // With the tutorial unfinished the panel would not open by itself, and the claim button could
    // not be tapped.
    FinishTutorial();
  }
  ~CalendarClaimTest() override { Tavrin::Services::Analytics::SetCurrent(nullptr); }

  /// The reward the summary panel shows first, if it is open.
  std::optional<Tavrin::Data::RewardItem> ShownReward() {
    Tavrin::UI::RewardPanel* panel = Tavrin::UI::UIManager::Instance()->_rewardPanel.Get();
    if (!panel || !panel->gameObject().activeSelf()) return std::nullopt;
    return panel->_rewardCells[0]->_item;
  }
  bool Logged(std::string_view event) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the event may carry further fields.
    return std::any_of(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(event, 0) == 0; });
  }

  std::vector<std::string> events;
};

}  // namespace

TEST_F(CalendarClaimTest, TheClaimButtonGrantsTheDayOnceAndStoresTheClaim) {
  // 26 hours is past the 24-hour wait but not late enough for the run to start again, so day 2 is
  // due.
  SaveClaim(1, hours(26));
  OpenLobby();
  const int coinsBefore = Coins();
  ASSERT_EQ(Calendar().availableReward, 2);
  TapOn(*Panel()._btnClaim);

  EXPECT_EQ(Data()->GetGem(), 10 + 20) << "day 2 gives 20 gems";
  EXPECT_EQ(Coins(), coinsBefore);
  ASSERT_TRUE(ShownReward());
  EXPECT_EQ(ShownReward()->type, RewardType::GEM);
  EXPECT_EQ(ShownReward()->value, 20);
  EXPECT_TRUE(Logged("daily_login_claimed|day=2|reward=gems20"));
  EXPECT_EQ(Prefs().GetInt(DailyRewards::LAST_REWARD), 2);
  const auto storedAt = Tavrin::Data::DateText::ParseRoundTrip(Prefs().GetString(DailyRewards::LAST_REWARD_TIME));
  ASSERT_TRUE(storedAt);
  // The calendar's time moves on with the frames that have run, so the stored time may lie
  // slightly after NOW.
  EXPECT_LT(std::chrono::abs(*storedAt - NOW), std::chrono::seconds(2)) << "the calendar's time of the claim";
  EXPECT_EQ(CellStates(), "2211111");
  EXPECT_EQ(Calendar().availableReward, 0);
  EXPECT_FALSE(Panel()._btnClaim->gameObject().activeSelf());
  EXPECT_EQ(DailyBadge(), 0);

  engine::LogCapture log;
  // Called directly because the button is hidden after the first claim. The log capture starts
  // only here, so the message must come from this second call.
  Calendar().ClaimPrize();
  EXPECT_TRUE(log.Contains("Error! The player is trying to claim the same reward twice."));
  EXPECT_EQ(Data()->GetGem(), 30) << "a second claim grants nothing";
  EXPECT_EQ(Prefs().GetInt(DailyRewards::LAST_REWARD), 2);
}

TEST_F(CalendarClaimTest, TheRewardSurvivesARestartTogetherWithTheClaim) {
  OpenLobby();
  Calendar().ClaimPrize();
  // Read after the claim, so the stored record has to contain whatever the claim granted.
  const int coins = Coins();
  // What is stored, read back as the next start reads it.
  const auto stored = engine::SaveStore::Shared().GetRecord<Tavrin::Data::UserBasicData>("UserBasicData");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->coin, coins);
  EXPECT_EQ(Prefs().GetInt(DailyRewards::LAST_REWARD), 1);
}

TEST_F(CalendarClaimTest, AUnitTheGameDoesNotGrantGivesNothingAndTheCalendarGoesOn) {
  OpenLobby();
  // With no saved claim day 1 is due, and that is rewards[0]. The unit is swapped after the lobby
  // has opened and before the claim reads it.
  Calendar().rewards[0].unit = "Box_1";
  const int coins = Coins();
  engine::LogCapture log;
  Calendar().ClaimPrize();
  EXPECT_EQ(Coins(), coins);
  EXPECT_FALSE(ShownReward());
  EXPECT_EQ(log.Count("the unit \"Box_1\" grants nothing"), 1u);
  EXPECT_EQ(Prefs().GetInt(DailyRewards::LAST_REWARD), 1) << "the day is used up like any other";
}

// Case is ignored but the whole name must match: "Coins" is accepted, while the singular "coin"
// gives no type.
TEST(CalendarUnits, AreComparedLowerCased) {
  const struct {
    const char* unit;
    std::optional<RewardType> type;
  } cases[] = {{"coins", RewardType::COIN},
               {"Coins", RewardType::COIN},
               {"GEMS", RewardType::GEM},
               {"key_gold", RewardType::GOLD_KEY},
               {"Key_Epic", RewardType::EPIC_KEY},
               {"Box_1", std::nullopt},
               {"coin", std::nullopt},
               {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(Tavrin::Data::CalendarRewardType(c.unit), c.type) << c.unit;
}

#ifndef NDEBUG
TEST_F(CalendarClaimTest, DebugButtonsMoveTheCalendarsTimeAndReset) {
  OpenLobby();
  ASSERT_TRUE(Panel()._panelDebug->activeSelf());
  Calendar().ClaimPrize();
  Panel().UpdateUI();
  // 23 hours are one short of the next day. The day added below makes 23 + 24 = 47 hours, which
  // opens day 2 without restarting the run.
  for (int h = 0; h < 23; ++h) Panel()._btnNextHour->onClick.Invoke();
  EXPECT_EQ(Calendar().availableReward, 0);
  Panel()._btnNextDay->onClick.Invoke();
  EXPECT_EQ(Calendar().availableReward, 2);
  EXPECT_EQ(Calendar().debugTime, 47);

  // Reset has to drop the saved claim as well as the time shift. With the claim still stored, day
  // 1 would not be due.
  Panel()._btnReset->onClick.Invoke();
  EXPECT_EQ(Calendar().debugTime, 0);
  EXPECT_EQ(Calendar().availableReward, 1);
  EXPECT_FALSE(Prefs().HasKey(DailyRewards::LAST_REWARD));
}
#endif
