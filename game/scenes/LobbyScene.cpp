#include "game/scenes/LobbyScene.h"

#include "engine/core/Engine.h"
#include "game/data/DataManager.h"
#include "game/data/tables/TablesRepository.h"
#include "game/lobby/chapters/ChapterSelectionPopup.h"
#include "game/lobby/chests/OpenChestPanel.h"
#include "game/lobby/daily/DailyGiftPanel.h"
#include "game/lobby/daily/DailyRewardPanel.h"
#include "game/lobby/equipment/ItemDetailPopup.h"
#include "game/lobby/settings/PanelSettings.h"
#include "game/lobby/settings/SettingsScreens.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/lobby/shell/PanelHome.h"
#include "game/lobby/shell/PanelStage.h"
#include "game/lobby/shell/StatusBar.h"
#include "game/lobby/shell/Tabbar.h"
#include "game/lobby/shell/TabbarButtonBase.h"
#include "game/lobby/wheel/FortuneWheelManager.h"
#include "game/scenes/LobbySceneParts.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/controls/UserLevelBar.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin {

namespace Look = UI::Look;
using namespace LobbyScene;
using Game::TabType;

namespace {

/// The events tab opens once the first chapter is won.
bool EventsUnlocked() {
  // Without a DataManager the tab counts as locked. Winning chapter 1 unlocks chapter 2, hence the
  // comparison with 2.
  const GamePlay::DataManager* dm = GamePlay::DataManager::Current();
  return dm && dm->userChapters.lastUnlockedChapter >= 2;
}

}  // namespace

void BuildLobbyScene(engine::Scene&) {
  // The tutorial reads the loaded record, so it starts here and stays from then on. Every
  // later lobby is a start as well (back from a battle, won or lost): before the buttons
  // start, the tutorial looks again where the player's progress puts them.
  if (!Tutorial::TutorialManager::instance)
    Tutorial::TutorialManager::Create(Tutorial::TutorialManager::LoadShippedSteps());
  else
    Tutorial::TutorialManager::instance->Resume();
  // Wired while inactive, so every screen wakes with its parts in place.
  engine::GameObject* canvas = engine::CreateGameObject("LobbyCanvas");
  canvas->SetActive(false);
  Look::SortedCanvas(*canvas, 0);
  auto* lobby = canvas->AddComponent<UI::Lobby::LobbyUIManager>();

  engine::ui::RectTransform* background = Look::Fill(*canvas, "Background");
  Look::Panel(background->gameObject(), {{126, 208, 255, 255}, {236, 248, 255, 255}}, 0, 0, false)->raycastTarget =
      false;

  engine::ui::RectTransform* main = Look::Fill(*canvas, "Main");
  main->SetAnchors({0, 0}, {1, 1});
  main->sizeDelta = {0, -(STATUS_BAR_HEIGHT + TAB_BAR_HEIGHT)};
  main->anchoredPosition = {0, (TAB_BAR_HEIGHT - STATUS_BAR_HEIGHT) * 0.5f};
  engine::GameObject& space = main->gameObject();

  UI::Lobby::PanelHome* home = BuildHome(space);
  lobby->fightTab = home;
  lobby->shopTab = BuildShopTab(space);
  lobby->heroesTab = BuildHeroesTab(space);
  lobby->upgradeTab = BuildSquadTab(space);
  lobby->eventsTab = BuildMissionTab(space);

  lobby->_statusBar = BuildStatusBar(*canvas, *lobby);
  Game::Tabbar* tabbar = BuildTabbar(*canvas, *lobby);
  tabbar->fightTab = lobby->fightTab;
  tabbar->shopTab = lobby->shopTab;
  tabbar->heroesTab = lobby->heroesTab;
  tabbar->upgradeTab = lobby->upgradeTab;
  tabbar->eventsTab = lobby->eventsTab;
  if (Game::TabbarButtonBase* events = tabbar->bottomButtons[static_cast<std::size_t>(TabType::EVENTS)].Get())
    events->isLocked = !EventsUnlocked();
  lobby->_tabbarBar = tabbar;

  // Over both bars: the panels and the popup the home tab opens.
  const SidePanels side = BuildSidePanels(*canvas);
  home->_panelStage = UI::Lobby::PanelStage::Create(*canvas);
  home->_chapterPopup = UI::Lobby::ChapterSelectionPopup::Create(*canvas);
  home->_panelRanking = side.ranking;
  home->_panelBattlePass = side.battlePass;
  home->_panelPatrol = side.patrol;
  UI::Lobby::ItemDetailPopup::Create(*canvas);
  UI::Lobby::PanelSettings* settings = UI::Lobby::BuildPanelSettings(*canvas);
  lobby->panelSetting = settings;
  UI::Lobby::OpenNameFromCard(home->_levelBar->gameObject(), *UI::Lobby::BuildPopupEnterName(*canvas));
  const Data::GameTables& tables = Data::TablesRepository::Shared().tables();
  home->_panelDailyGift = UI::Lobby::DailyGiftPanel::Create(*canvas, tables.dailyGifts);
  home->_panelLuckySpin = UI::Lobby::FortuneWheelManager::Create(*canvas, tables.fortuneWheel);
  lobby->_chestPanel = BuildChestPanel(*canvas);
  // Last: the calendar opens itself over everything else in the lobby.
  lobby->panelDailyReward = UI::Lobby::DailyRewardPanel::Create(*canvas, tables.dailyRewards);
  home->_panelDailyReward = lobby->panelDailyReward;
  canvas->SetActive(true);
  if (UI::Lobby::PanelSettings::TakeReopenRequest()) settings->Open();  // after a change of language
}

}  // namespace Tavrin
