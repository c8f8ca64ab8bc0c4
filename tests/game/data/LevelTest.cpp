/*
 * Checks how EXP becomes levels and when the level-up screen is asked for. AddEXP changes the
 * total and the level at once and returns the rows involved, while the screen's hook fires later
 * on the engine's clock, so tests run the app before reading levelUps. The last test needs no
 * fixture: it only builds user data and looks at its starting values.
 */
#include "tests/game/data/DataFixture.h"

using namespace datatest;

TEST_F(DataTest, AddingExpClimbsAsManyLevelsAsTheTotalReaches) {
  struct Case {
    const char* what;
    int level, total, add;
    int levelAfter;
    std::optional<int> reached;  // the row's level on a level-up
    // A next of 0 means there is no row above the top one.
    int before, next;            // rows of the triple
  };
  // Ladder (level, exp, diffexp): (1, 0, 10) (2, 10, 20) (3, 30, 40) (4, 70, 50).
  const std::vector<Case> cases = {
      {"to the next level", 1, 7, 3, 2, 2, 1, 3},      {"over a level at once", 1, 7, 30, 3, 3, 1, 4},
      {"not enough", 1, 7, 2, 1, std::nullopt, 1, 2},  {"nothing", 2, 12, 0, 2, std::nullopt, 2, 3},
      {"beyond the last row", 3, 31, 500, 4, 4, 3, 0}, {"more at the top", 4, 600, 10, 4, std::nullopt, 4, 0},
  };
  // For "over a level at once", 7 + 30 = 37 passes 10 and 30 but not 70, so level 1 goes straight
  // to 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dm->userBasicData.curLevel = c.level;
    dm->userBasicData.totalEXP = c.total;
    // Both logs are shared by the cases, and front() below must be this case's first message.
    messages.sent.clear();
    levelUps.clear();
    engine::LogCapture log;
    const Data::ExpChange change = dm->AddEXP(c.add, 0.5f, false);
    EXPECT_EQ(dm->userBasicData.curLevel, c.levelAfter);
    EXPECT_EQ(dm->userBasicData.totalEXP, c.total + c.add);
    EXPECT_EQ(change.after ? std::optional(change.after->level) : std::nullopt, c.reached);
    EXPECT_EQ(change.before.level, c.before);
    EXPECT_EQ(change.next.level, c.next);
    ASSERT_FALSE(messages.sent.empty());
    EXPECT_EQ(messages.sent.front(), (SentMessage{"UPDATE_EXP", std::nullopt})) << "then what the levels pay";
    EXPECT_TRUE(log.Contains(fmt::format("Add {0}exp \ntotal EXP: {1}", c.add, c.total + c.add)));
    // Just past the 0.5 second delay given to AddEXP.
    app.RunSeconds(0.6);
    EXPECT_EQ(levelUps, c.reached ? std::vector{*c.reached} : std::vector<int>{}) << "one screen, for the top level";
  }
}

TEST_F(DataTest, ProgressWithinTheLevel) {
  struct Case {
    int total;
    float progress;
  };
  // The row is found from the total, not from curLevel, which is never set here: 50 lies in the
  // row starting at 30 with length 40, so (50 - 30) / 40 = 0.5. A total below the ladder is
  // measured from the first row and not clamped: -3 / 10 = -0.3.
  for (const Case& c : std::vector<Case>{{7, 0.7f}, {10, 0}, {50, 0.5f}, {-3, -0.3f}}) {
    dm->userBasicData.totalEXP = c.total;
    EXPECT_FLOAT_EQ(dm->userBasicData.GetLevelProgress(levels), c.progress) << c.total;
  }
  Data::UserEXP top;
  top.dataArray.push_back({1, 0, 0, {}});
  // The total is still -3 from the loop, yet a length of 0 gives 1 and no division.
  EXPECT_FLOAT_EQ(dm->userBasicData.GetLevelProgress(top), 1) << "a row without a length is full";
}

TEST_F(DataTest, TheLevelUpScreenWaitsOnGameTime) {
  dm->userBasicData.curLevel = 1;
  dm->userBasicData.totalEXP = 7;
  app.engine().time().timeScale = 0;
  dm->AddEXP(3, 0.5f, true);
  // The new level is stored straight away; only the screen waits for game time to move.
  EXPECT_EQ(Stored("UserBasicData")["curLevel"], 2);
  app.RunSeconds(2);
  EXPECT_TRUE(levelUps.empty()) << "paused";
  app.engine().time().timeScale = 1;
  app.RunSeconds(0.6);
  EXPECT_EQ(levelUps, std::vector{2});
}

TEST_F(DataTest, AnExpRewardOpensTheLevelUpScreenHalfASecondLater) {
  dm->userBasicData.totalEXP = 7;
  // The second argument multiplies the reward: 7 + 2 * 2 = 11, which passes the 10 needed for
  // level 2. The reward alone would stop at 9.
  dm->CollectReward(Data::RewardItem::Init("", Data::RewardType::EXP, 2), 2);
  app.RunSeconds(0.4);
  EXPECT_TRUE(levelUps.empty());
  app.RunSeconds(0.2);
  EXPECT_EQ(levelUps, std::vector{2});
  EXPECT_EQ(Stored("UserBasicData")["totalEXP"], 11);
}

TEST(UserBasicData, ToStringAndTheParameterlessFormsStarterAmounts) {
  // The hook is read during construction, so it can be reset before the amounts are checked.
  DataHooks::Get().starterAmounts = [] { return Tavrin::GamePlay::StarterAmounts{20, 250, 3, 1}; };
  const Data::UserBasicData placeholder;
  DataHooks::Get() = DataHooks{};
  EXPECT_EQ((std::tuple{placeholder.totalEXP, placeholder.coin, placeholder.gem, placeholder.weaponScroll}),
            (std::tuple{20, 250, 3, 1}));
  Data::UserBasicData named("Lan");
  named.sfxVolume = 0.5f;
  EXPECT_EQ(named.ToString(), "User: Lan, level 1, coin: 100, gem: 10, sfx: 0.5, music: 1");
}
