/*
 * Checks the analytics and tutorial records, both in memory and as stored JSON. Loading the
 * analytics record counts as a start: it raises the counters, sends the events and saves. The
 * tutorial record saves only when asked, so its stored and live forms can differ for a while.
 */
#include "tests/game/data/DataFixture.h"

using namespace datatest;
using engine::Clock;

TEST_F(DataTest, OpenCountersFollowStartsAndDays) {
  struct Start {
    engine::LocalDateTime at;
    std::vector<std::string> events;
    int openTimes, openTimesToday;
  };
  // The second and third starts are two seconds apart but on different dates. The daily counter
  // therefore goes back to 1 while the overall one moves on to 3, and acquire_date is sent only at
  // the very first start.
  const std::vector<Start> starts = {
      {{2024, 5, 1, 9, 0, 0}, {"open_1_times_by_day", "open_1_times", "acquire_date|date=2024-05-01"}, 1, 1},
      {{2024, 5, 1, 23, 59, 59}, {"open_2_times_by_day", "open_2_times"}, 2, 2},
      {{2024, 5, 2, 0, 0, 1}, {"open_1_times_by_day", "open_3_times"}, 3, 1},
      {{2024, 5, 2, 8, 0, 0}, {"open_2_times_by_day", "open_4_times"}, 4, 2},
  };
  for (const Start& s : starts) {
    SCOPED_TRACE(s.openTimes);
    Clock::SetNow(Clock::FromLocal(s.at));
    events.clear();
    // The first row expects a count of 1, so creating the fixture's DataManager must not have
    // counted as a start.
    const Data::UserAnalyticData record = Data::UserAnalyticData::Load();
    EXPECT_EQ(events, s.events);
    EXPECT_EQ((std::pair{record.openTimes, record.openTimesToday}), (std::pair{s.openTimes, s.openTimesToday}));
    EXPECT_EQ(record.openFirstTimeAt, "2024-05-01");
    EXPECT_EQ(Stored("UserAnalyticData"), nlohmann::json(record)) << "saved at every start";
  }
}

TEST_F(DataTest, AdvertCountersAreSavedAsTheyGrow) {
  Data::UserAnalyticData& record = dm->userAnalyticData;
  record.AddRewardVideoCalled();
  record.AddRewardVideoCalled();
  record.AddRewardVideoShowed();
  record.AddRewardVideoSuccess();
  // Nothing here asks for a save, so the stored numbers show that the Add calls write by
  // themselves.
  const nlohmann::json stored = Stored("UserAnalyticData");
  EXPECT_EQ((std::tuple{stored["rewardVideoCalled"], stored["rewardVideoShowed"], stored["rewardVideoSuccess"]}),
            (std::tuple{2, 1, 1}));
}

TEST_F(DataTest, TutorialStepsAreRecordedOnceWithTheirFirstDate) {
  Data::UserTutorialData& tut = dm->userTutData;
  EXPECT_FALSE(tut.IsTutCompleted("STEP_1"));
  EXPECT_EQ(tut.getLast(), nullptr);
  tut.SaveToturial("STEP_1", Clock::FromLocal({2024, 5, 1, 8, 5, 9}), true);
  // The same key with a later date: the entry from May must stay, and no second one may be added.
  tut.SaveToturial("STEP_1", Clock::FromLocal({2024, 6, 1, 8, 5, 9}), true);
  tut.SaveToturial("STEP_2", Clock::FromLocal({2024, 5, 1, 8, 6, 0}), false);
  ASSERT_EQ(tut.items.size(), 2u);
  // The suffix comes from the fixture's offset of 7 * 60 minutes.
  EXPECT_EQ(tut.items[0].doneAt, "08:05:09 2024/05/01 +7");
  EXPECT_EQ(tut.items[0].appVersion, "1.2.3");
  EXPECT_EQ(tut.getLast()->key, "STEP_2");
  EXPECT_FALSE(tut.IsTutCompleted("step_1")) << "keys compare exactly";
  EXPECT_EQ(Stored("UserTutorialData")["items"].size(), 1u) << "the second step was not asked to save";

  // The record is saved before isAllDoneAt is filled in, so the stored value is null while the
  // live one already holds the app version.
  tut.SetAllTutorialDone("STEP_2");
  const nlohmann::json stored = Stored("UserTutorialData");
  EXPECT_EQ((std::tuple{stored["lastCompletedKey"], stored["isAllDone"], stored["isAllDoneAt"]}),
            (std::tuple{"STEP_2", true, nullptr}))
      << "the finishing version goes with the next save";
  EXPECT_EQ(tut.isAllDoneAt, "1.2.3");
}
