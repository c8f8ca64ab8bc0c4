// The splash, the lobby's home tab and the chapter popup as a new player sees them: drawn from
// cached pictures, each matches its shapes drawn afresh.
#include "tests/game/lobby/LobbyFixture.h"
#include "tests/support/ReferenceLook.h"

using namespace lobbytest;

TEST_F(LobbyTest, TheSplashHomeTabAndChapterPopupLookAsDrawnAfresh) {
  app.RunSeconds(2);  // the splash's title has dropped in
  EXPECT_TRUE(testsupport::LooksAsDrawnAfresh(app)) << "the splash";
  OpenLobby();
  app.RunSeconds(1.5);
  EXPECT_TRUE(testsupport::LooksAsDrawnAfresh(app)) << "the home tab";
  TapOn(*Home()._btnChapter, 60);
  EXPECT_TRUE(testsupport::LooksAsDrawnAfresh(app)) << "the chapter popup";
}
