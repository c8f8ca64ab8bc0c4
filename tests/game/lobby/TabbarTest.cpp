/*
 * Drives the lobby's tab bar and checks which tab is selected, which panel shows and what the
 * player is told. Tabs change here in four ways: a tap on a button, SelectTabManually, GoLobby
 * with a wanted tab, and ShowSquadTab. The selection is read from curIndex and curTab. Checks on
 * animations and delayed messages depend on how much time has run, so the frame counts and seconds
 * are part of each test.
 */
#include "engine/tween/Tweens.h"
#include "game/lobby/shell/StatusBar.h"
#include "game/lobby/shell/TabbarButtonBase.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/MessagePopup.h"
#include "tests/game/lobby/LobbyFixture.h"

using namespace lobbytest;
using Tavrin::Game::TabType;

namespace {

/// The text of the neutral toast, when one is showing.
std::string ShownToast() {
  Tavrin::UI::MessagePopup* popup = Tavrin::UI::UIManager::Instance()->_messagePopup.Get();
  // The popup may not exist yet, so the pointer is tested first. A hidden popup, or one showing
  // another kind of message, also gives an empty string.
  if (!popup || !popup->gameObject().activeInHierarchy() || !popup->_defaultMessage->gameObject().activeSelf())
    return {};
  return popup->_txtDefaultMessage->text;
}

}  // namespace

TEST_F(LobbyTest, TheLobbyOpensOnTheHomeTabWithTheSettingsButton) {
  OpenLobby();
  EXPECT_EQ(Tabs().curIndex, static_cast<int>(TabType::FIGHT));
  EXPECT_TRUE(Home().gameObject().activeSelf());
  EXPECT_TRUE(Tavrin::UI::Lobby::StatusBar::Current()->btnSetting->activeSelf());
  // The amount a player on a fresh data folder starts with.
  EXPECT_EQ(Tavrin::UI::Lobby::StatusBar::Current()->txtGold->text, "100");
}

TEST_F(LobbyTest, TabPressesFollowTheTabRules) {
  OpenLobby();
  struct Case {
    TabType press;
    int selectedAfter;
    const char* screenShown;
    bool homeAnimates;  // a screen change starts the home tab's open or close animation
    std::string toast;
  };
  // The cases share one lobby and build on each other: the third returns home from the shop that
  // the second opened. Their order matters.
  const std::vector<Case> cases = {
      {TabType::FIGHT, 2, "PanelHome", false, ""},  // the selected tab again: nothing at all
      {TabType::SHOP, 0, "PanelShop", true, ""},
      {TabType::FIGHT, 2, "PanelHome", true, ""},
      {TabType::EVENTS, 2, "PanelHome", false, "Complete more chapters to unlock this!"},  // locked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.press));
    // The tab's enum value is also its index in bottomButtons.
    Tavrin::Game::TabbarButtonBase& button = *Tabs().bottomButtons[static_cast<std::size_t>(c.press)];
    auto* rect = button.gameObject().GetComponent<engine::ui::RectTransform>();
    app.Tap(rect->CanvasRect().Center());
    // Only two frames, where TapOn would run 30, so that an animation just started is still
    // running for the next check.
    app.RunFrames(2);
    // DOKill returns how many tweens it stopped, so a result above zero means the home tab was
    // moving. It also ends that animation.
    EXPECT_EQ(engine::DOKill(Home().transform()) > 0, c.homeAnimates);
    EXPECT_EQ(ShownToast(), c.toast);
    app.RunFrames(30);
    EXPECT_EQ(Tabs().curIndex, c.selectedAfter);
    EXPECT_EQ(Tabs().curTab->gameObject().name, c.screenShown);
    EXPECT_TRUE(Tabs().curTab->gameObject().activeSelf());
    // Checks all the buttons, so an old tab left selected beside the new one fails too.
    for (const auto& other : Tabs().bottomButtons)
      EXPECT_EQ(other->isSelected,
                other.Get() == Tabs().bottomButtons[static_cast<std::size_t>(c.selectedAfter)].Get());
  }
  // Only the home tab shows the settings button.
  Tabs().SelectTabManually(TabType::HEROES);
  app.RunFrames(30);
  EXPECT_FALSE(Tavrin::UI::Lobby::StatusBar::Current()->btnSetting->activeSelf());
  EXPECT_FALSE(Home().gameObject().activeSelf());
}

// While the first-play tutorial runs the lobby stays on its home tab, where the tutorial picks up.
TEST_F(LobbyTest, ASceneChangeToTheLobbyOpensTheAskedTabOnceTheTutorialIsOver) {
  struct Case {
    bool tutorialOver;
    TabType shown;
    const char* panel;
  };
  // HEROES is asked for both times and only the tutorial flag differs. The test goes through
  // GoLobby because OpenLobby would destroy the tutorial.
  for (const Case c : {Case{false, TabType::FIGHT, "PanelHome"}, Case{true, TabType::HEROES, "PanelHeroes"}}) {
    SCOPED_TRACE(c.tutorialOver ? "the tutorial over" : "the tutorial running");
    Data()->userTutData.isAllDone = c.tutorialOver;
    Tavrin::UI::UIManager::Instance()->GoLobby(TabType::HEROES);
    ASSERT_TRUE(app.RunUntil([] { return !Tavrin::UI::UIManager::Instance()->isLoadingScene; }, 600));
    // Stops here if there is no lobby, since Tabs() dereferences it.
    ASSERT_NE(LobbyUIManager::Current(), nullptr);
    EXPECT_EQ(Tabs().curIndex, static_cast<int>(c.shown));
    EXPECT_EQ(Tabs().curTab->gameObject().name, c.panel);
  }
}

TEST_F(LobbyTest, ShowSquadTabOpensTheSquadFirstAndTheHeroFollowsHalfASecondLater) {
  OpenLobby();
  // Listens before the call, so a message sent too early would be counted.
  MessageCounter added(GameEvents::SQUAD_ADD_HERO);
  Lobby().ShowSquadTab(3);
  EXPECT_EQ(Tabs().curIndex, static_cast<int>(TabType::FORMATION));
  EXPECT_EQ(added.count, 0);
  // The two waits bracket the half second: nothing at 0.45, one message by 0.55.
  app.RunSeconds(0.45);
  EXPECT_EQ(added.count, 0);
  app.RunSeconds(0.1);
  EXPECT_EQ(added.count, 1);
}
