// The world map lists every level of every chapter; only those the player has opened start a battle.
#include <string>

#include "engine/ui/Label.h"
#include "game/lobby/chapters/LevelCell.h"
#include "game/lobby/chapters/WorldCell.h"
#include "game/lobby/shell/PanelStage.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/MessagePopup.h"
#include "tests/game/lobby/LobbyFixture.h"

using namespace lobbytest;
using Tavrin::Data::UserChapter;
using Tavrin::UI::Lobby::LevelCell;
using Tavrin::UI::Lobby::PanelStage;

namespace {

struct WorldMapTest : LobbyTest {
  // Taps the lobby's map button on each call, so a test calls it once and keeps the reference. The
  // panel is read after the tap and must be active by then.
  PanelStage& Map() {
    TapOn(*Home()._btnMap);
    auto* map = static_cast<PanelStage*>(Home()._panelStage.Get());
    EXPECT_TRUE(map->gameObject().activeSelf());
    return *map;
  }
  LevelCell& Cell(PanelStage& map, int chapter, int level) {
    // Chapters and levels count from 1 and the lists from 0, so level 1-3 is
    // worldCells[0]->cells[2]. Neither number may be 0, because the cast would turn -1 into a huge
    // index.
    return *map.worldCells[static_cast<std::size_t>(chapter - 1)]->cells[static_cast<std::size_t>(level - 1)];
  }
  bool BattleLoading() { return Tavrin::UI::UIManager::Instance()->isLoadingScene; }
  std::string Toast() {
    const auto* popup = Tavrin::UI::UIManager::Instance()->_messagePopup.Get();
    // An absent or hidden popup gives an empty text, so comparing with a message also proves that
    // the popup is open.
    return popup && popup->gameObject().activeSelf() ? popup->_txtErrorMessage->text : "";
  }
};

}  // namespace

TEST_F(WorldMapTest, ALevelNotOpenedYetShowsTheLockAndSaysWhy) {
  // Level 1-2 has an entry with 0 and must be playable, while 1-3 and 2-1 have no entry and must
  // be locked.
  Data()->userChapters.items = {UserChapter(1, 1, 3), UserChapter(1, 2, 0)};
  OpenLobby();
  PanelStage& map = Map();
  struct Case {
    int chapter, level;
    bool playable;
  };
  for (const Case c : {Case{1, 1, true}, {1, 2, true}, {1, 3, false}, {2, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.level));
    const LevelCell& cell = Cell(map, c.chapter, c.level);
    EXPECT_EQ(cell._btnLock->gameObject().activeSelf(), !c.playable);
    // Either button counts as playable. Which of the two a cell shows is left open here.
    EXPECT_EQ(cell._btnOK->gameObject().activeSelf() || cell._btnRetry->gameObject().activeSelf(), c.playable);
  }

  Cell(map, 1, 3)._btnLock->onClick.Invoke();
  app.RunFrames(10);
  EXPECT_FALSE(BattleLoading());
  EXPECT_EQ(Toast(), "Win the stage before this one to play it!");

  Cell(map, 2, 1).OnBtnBattleClicked();  // a play request that gets past the lock still does not start
  app.RunFrames(10);
  EXPECT_FALSE(BattleLoading());
  EXPECT_EQ(Toast(), "Win the chapter before this one to open it!");
}

TEST_F(WorldMapTest, APagesPlayButtonStartsTheChaptersNextLevelOrSaysWhyNot) {
  Data()->userChapters.items = {UserChapter(1, 1, 3), UserChapter(1, 2, 2)};
  OpenLobby();
  PanelStage& map = Map();
  // The argument counts pages from 0, so 1 is chapter 2. The refused click comes first because the
  // accepted one below turns the loading flag on.
  map.Click_Stage(1);
  app.RunFrames(10);
  EXPECT_FALSE(BattleLoading());
  EXPECT_EQ(Toast(), "Win the chapter before this one to open it!");

  map.Click_Stage(0);
  EXPECT_EQ(Data()->curPlayChapter, 1);
  // Levels 1 and 2 have results, so the page picks level 3.
  EXPECT_EQ(Data()->curPlayLevel, 3);
  EXPECT_TRUE(BattleLoading());
}
