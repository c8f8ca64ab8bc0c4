/*
 * Checks the home tab's level list, chapter header and currency counters against the player data
 * behind them. Progress set before OpenLobby is picked up when the tab is built; a change made
 * afterwards reaches the screen through a broadcast, so those tests change the data first and send
 * the message second.
 */
#include "game/lobby/chapters/LevelCell.h"
#include "game/lobby/shell/StatusBar.h"
#include "game/ui/UIManager.h"
#include "tests/game/lobby/LobbyFixture.h"

using namespace lobbytest;
using Tavrin::Data::UserChapter;

TEST(LevelListRule, ShowsUpToTheLatestLevelAndOneMoreOnceItHasAStar) {
  struct Case {
    int levels, latest, stars, visible;
  };
  // The count is the latest level, plus one if it has a star, capped at the chapter's size: 4 with
  // 3 stars gives 5, but 10 of 10 with 2 stars stays 10, and a chapter without levels gives 0.
  const std::vector<Case> cases = {
      {10, 1, 0, 1}, {10, 1, 1, 2}, {10, 4, 0, 4}, {10, 4, 3, 5}, {10, 10, 2, 10}, {0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    UserChapter latest(1, c.latest, c.stars);
    EXPECT_EQ(PanelHome::VisibleLevelCount(c.levels, latest), c.visible) << c.latest << "/" << c.stars;
  }
}

TEST_F(LobbyTest, ANewPlayerSeesChapterOneWithOneLevelCell) {
  OpenLobby();
  const auto& chapter = Data()->chapters.front();
  EXPECT_EQ(Home()._txtChapterName->text, "1." + chapter.basic.chapName);
  EXPECT_EQ(Home()._txtChapterStage->text,
            "Top Stage: 1/" + std::to_string(chapter.basic.levelAmount) + " | 0 <sprite name=star>");
  EXPECT_EQ(VisibleCells(), std::vector<std::string>{"Level1"});
}

TEST_F(LobbyTest, TheNewestLevelStandsFirstAndAWinAddsTheNextOne) {
  Data()->userChapters.items = {UserChapter(1, 1, 3), UserChapter(1, 2, 0)};
  OpenLobby();
  EXPECT_EQ(VisibleCells(), (std::vector<std::string>{"Level2", "Level1"})) << "level 2 has no star yet";

  // Chapter 1, level 2, won with 2 stars. Together with level 1's 3 stars that makes the 5 in the
  // header.
  Data()->SavePlayedLevel(1, 2, 2, false, -1, false);
  engine::Messenger::Get().Broadcast(GameEvents::UPDATE_SELECTED_CHAPTER);
  EXPECT_EQ(VisibleCells(), (std::vector<std::string>{"Level3", "Level2", "Level1"}));
  const std::string amount = std::to_string(Data()->chapters.front().basic.levelAmount);
  EXPECT_EQ(Home()._txtChapterStage->text, "Top Stage: 3/" + amount + " | 5 <sprite name=star>")
      << "the won level opens 1-3";
  EXPECT_EQ(Home()._txtProgression->text.substr(Home()._txtProgression->text.find("Stage")), "Stage 3/" + amount);
  auto* second = Home()._chapterLevelcells[1]->gameObject().GetComponent<Tavrin::UI::Lobby::LevelCell>();
  EXPECT_TRUE(second->_btnRetry->gameObject().activeSelf());
  EXPECT_FALSE(second->_btnOK->gameObject().activeSelf());
  EXPECT_EQ(second->_imgStars[1]->sprite, "star");
  EXPECT_EQ(second->_imgStars[2]->sprite, "star_off");
}

TEST_F(LobbyTest, ALevelCellsPlayButtonRecordsTheLevelAndLoadsTheBattle) {
  Data()->userChapters.items = {UserChapter(1, 1, 3), UserChapter(1, 2, 0)};
  OpenLobby();
  // The cell array runs in level order, not in display order: Level2 stands first on the screen,
  // yet its cell has index 1.
  auto* cell = Home()._chapterLevelcells[1].Get();
  ASSERT_EQ(cell->data.level, 2);
  // Level 2 of chapter 1 is the tutorial's; with no tutorial running it has the plain play button.
  TapOn(*cell->_btnOK);
  EXPECT_EQ(Data()->curPlayChapter, 1);
  EXPECT_EQ(Data()->curPlayLevel, 2);
  EXPECT_TRUE(Tavrin::UI::UIManager::Instance()->isLoadingScene);
}

TEST_F(LobbyTest, CurrencyCountersCountFromTheOldAmountOrJumpWithoutOne) {
  OpenLobby();
  auto* bar = Tavrin::UI::Lobby::StatusBar::Current();
  Data()->userBasicData.coin = 400;
  // The number sent is the old amount, from which the counter climbs to the 400 already in the
  // data. It is still on its way after 0.15 s and done by 0.45 s.
  engine::Messenger::Get().Broadcast(GameEvents::UPDATE_CURRENCY_COIN, 100);
  app.RunSeconds(0.15);
  const int midway = std::stoi(bar->txtGold->text);
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 400);
  app.RunSeconds(0.3);
  EXPECT_EQ(bar->txtGold->text, "400");

  Data()->userBasicData.gem = 77;
  engine::Messenger::Get().Broadcast(GameEvents::UPDATE_CURRENCY_GEM);
  // Read without running a frame: a message with no old amount sets the text at once.
  EXPECT_EQ(bar->txtGem->text, "77");
}
