/*
 * Plays level-ups in the real lobby and checks the panel, the payout and the save. AddEXP raises
 * the level at once, and the panel follows through the showLevelUpPanel hook after the delay, so
 * each test lets time run before looking at it. Expected amounts are computed from the table in
 * use, not written down here. The last test repeats one level-up with the disk failing at each
 * write in turn.
 */
#include "engine/core/Engine.h"
#include "game/data/DataHooks.h"
#include "game/lobby/level/LevelUpPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/UserLevelBar.h"
#include "game/ui/screens/RewardCell.h"
#include "tests/game/lobby/LobbyFixture.h"
#include "tests/support/CutShort.h"

using namespace lobbytest;
using Tavrin::Data::RewardItem;
using Tavrin::Data::RewardType;
using Tavrin::UI::Lobby::LevelUpPanel;

TEST_F(LobbyTest, ClimbingTwoLevelsAtOnceOpensTheLevelUpPanelOnceAndPaysEveryLevelPassed) {
  OpenLobby();
  int opened = 0;
  auto show = Tavrin::GamePlay::DataHooks::Get().showLevelUpPanel;
  // Wraps the hook to count its calls and still open the real panel. It refers to locals of this
  // test, so the old hook goes back once the delayed call has had time to arrive.
  Tavrin::GamePlay::DataHooks::Get().showLevelUpPanel = [&](const Tavrin::Data::UserEXPData& row,
                                                            const std::vector<RewardItem>& paid) {
    ++opened;
    show(row, paid);
  };
  const auto& table = *Data()->expBaseData;
  const int level3 = table.GetDataByLevel(3).exp;
  const int gemsBefore = Data()->GetGem();
  const int coinsBefore = Data()->GetCoin();
  // Adds what is missing to level 3 plus one, so the total ends at that row's exp + 1 whatever the
  // player started with.
  Data()->AddEXP(level3 - Data()->userBasicData.totalEXP + 1, 0.5f, true);
  EXPECT_EQ(Data()->userBasicData.curLevel, 3);
  app.RunSeconds(2.5);
  Tavrin::GamePlay::DataHooks::Get().showLevelUpPanel = show;

  EXPECT_EQ(opened, 1);
  auto* panel = static_cast<LevelUpPanel*>(Tavrin::UI::UIManager::Instance()->_levelUpPanel.Get());
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(engine::FindObjectsOfType<LevelUpPanel>(true).size(), 1u);
  EXPECT_EQ(panel->_txtLevel->text, "3");
  EXPECT_TRUE(panel->_txtLevel->enabled());
  // The bow shows the last step only, 2 to 3, though the climb began a level lower.
  EXPECT_EQ(panel->_txtBowCurlevel->text, "2");
  EXPECT_EQ(panel->_txtBowNewlevel->text, "3");
  EXPECT_TRUE(panel->_btnContinue->gameObject().activeSelf());

  // Levels 2 and 3 each pay their rewards, once: the base gems and the rows' coins, summed on the panel.
  int gems = 0, coins = 0;
  for (int level : {2, 3})
    for (const RewardItem& r : table.GetRewards(table.GetDataByLevel(level))) {
      if (r.type == RewardType::GEM) gems += r.value;
      if (r.type == RewardType::COIN) coins += r.value;
    }
  // Without coins in these two levels, the coin checks below would pass with nothing paid.
  ASSERT_GT(coins, 0);
  EXPECT_EQ(Data()->GetGem(), gemsBefore + gems);
  EXPECT_EQ(Data()->GetCoin(), coinsBefore + coins);
  // A single cell carries the coins of both levels added together.
  EXPECT_EQ(panel->GetRewardCell(RewardType::COIN)->_txtValue->text, std::to_string(coins));
  EXPECT_EQ(Home()._levelBar->_txtLevel->text, "3");

  TapOn(*panel->_btnContinue);
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(LobbyTest, ALevelWithoutRewardsStillShowsContinueAfterTheBadge) {
  OpenLobby();
  Tavrin::Data::UserEXPData bare;
  bare.level = 7;
  // Stands in for the real table during the call, so that the panel finds no base rewards either.
  // The pointer leads to a local, hence the switch back right after.
  const Tavrin::Data::UserEXP noRewards;  // not even the rewards of every level-up
  const Tavrin::Data::UserEXP* shipped = Data()->expBaseData;
  Data()->expBaseData = &noRewards;
  Tavrin::UI::UIManager::Instance()->ShowLevelUpPanel(bare, {});
  Data()->expBaseData = shipped;
  auto* panel = static_cast<LevelUpPanel*>(Tavrin::UI::UIManager::Instance()->_levelUpPanel.Get());
  ASSERT_NE(panel, nullptr);
  // Brackets the moment the button appears: still hidden at 1.2 seconds, there by 1.35.
  app.RunSeconds(1.2);
  EXPECT_FALSE(panel->_btnContinue->gameObject().activeSelf());
  app.RunSeconds(0.15);
  EXPECT_TRUE(panel->_btnContinue->gameObject().activeSelf());
  EXPECT_TRUE(panel->_trsRewardList->activeSelf());
  // The list object is on even with nothing to show; it is the cells that stay hidden.
  for (const auto& cell : panel->_rewardCells) EXPECT_FALSE(cell->gameObject().activeSelf());
}

TEST_F(LobbyTest, ALevelUpsRewardsAreStoredTogetherWhereverTheirWritesAreCutShort) {
  using testsupport::FaultyDisk;
  using testsupport::SavedProgress;
  OpenLobby();
  // Puts the starting state on disk, so that the progress read as before is a complete save.
  Data()->SaveAllData();
  // Worked out once, outside the lambda, so that each run adds the same amount.
  const int toLevel3 = Data()->expBaseData->GetDataByLevel(3).exp - Data()->userBasicData.totalEXP + 1;
  const auto levelUp = [&] {
    Data()->AddEXP(toLevel3, 0.5f, true);
    app.RunSeconds(1);  // the level-up screen opens half a second later
  };
  const auto before = SavedProgress::Read(folder.path());
  std::int64_t writes = 0;
  // A first run without a fault gives the finished state and, through writes, the number of writes
  // to cut at.
  const auto after = SavedProgress::Read(
      testsupport::RunCutShort(folder.path(), folder / "whole", -1, FaultyDisk::Fault::None, levelUp, &writes));
  // The EXP and the rewards of both levels passed are one save.
  SavedProgress expOnly = before;
  expOnly.exp = after.exp;
  expOnly.level = after.level;
  ASSERT_EQ(after.level, 3);
  // expOnly is the level-up with its rewards lost. If it equalled after, the loop could not tell
  // such a half save from a whole one.
  ASSERT_NE(after, expOnly) << "the levels pay rewards";
  for (const auto fault : {FaultyDisk::Fault::Die, FaultyDisk::Fault::Fail}) {
    // With n from 0 to writes - 1, each write of the level-up gets its turn as the place of the
    // cut, once for each kind of fault.
    for (std::int64_t n = 0; n < writes; ++n) {
      SCOPED_TRACE(fmt::format("cut after write {0} of {1}", n, writes));
      // The fault and n name the folder, so no run finds files left by another.
      const auto left = SavedProgress::Read(testsupport::RunCutShort(
          folder.path(), folder / fmt::format("cut-{0}-{1}", static_cast<int>(fault), n), n, fault, levelUp));
      // Only the two complete states are allowed: nothing of the level-up, or all of it.
      EXPECT_TRUE(left == before || left == after) << "a mixture: " << left;
    }
  }
}
