/*
 * Drives the mission panel's page tabs by calling Click_Tap and checks that the visible page, the
 * icons and the focus marker agree after each call.
 */
#include "engine/tween/Tweens.h"
#include "game/lobby/placeholders/PagedPanel.h"
#include "tests/game/lobby/LobbyFixture.h"

using namespace lobbytest;
using Tavrin::UI::Lobby::PanelMission;

TEST_F(LobbyTest, PageTabsShowOnePageAndMoveTheFocusEvenToThePageShown) {
  Data()->userChapters.lastUnlockedChapter = 2;  // the events tab opens after the first chapter
  OpenLobby();
  Tabs().SelectTabManually(Tavrin::Game::TabType::EVENTS);
  app.RunFrames(30);
  auto* missions = dynamic_cast<PanelMission*>(Tabs().curTab.Get());
  ASSERT_NE(missions, nullptr);
  // The second 1 taps the page already shown, which must leave it open and still move the marker.
  for (int tap : {1, 1, 2}) {
    SCOPED_TRACE(tap);
    missions->Click_Tap(tap);
    int shown = 0;
    for (std::size_t i = 0; i < missions->scrollRect.size(); ++i) {
      shown += missions->scrollRect[i]->activeSelf();
      EXPECT_EQ(missions->scrollRect[i]->activeSelf(), static_cast<int>(i) == tap);
      EXPECT_EQ(missions->iconTap[i]->sprite,
                static_cast<int>(i) == tap ? missions->spriteActive[i] : missions->spriteDefault[i]);
    }
    EXPECT_EQ(shown, 1);
    // Killing with true finishes the slide at once, so the marker's position can be compared
    // without waiting. The result of 1 shows that a slide was under way.
    EXPECT_EQ(engine::Tweens::Kill(missions->focus.Get(), true), 1) << "the focus marker slides every time";
    EXPECT_NEAR(missions->focus->CanvasRect().Center().y,
                missions->menuTransform[static_cast<std::size_t>(tap)]->CanvasRect().Center().y, 0.5f);
  }
  missions->Click_Tap(7);  // no such page: logged, nothing changes
  EXPECT_TRUE(missions->scrollRect[2]->activeSelf());
}
