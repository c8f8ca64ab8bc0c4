#include "game/scenes/GameStart.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/battle/BattleHooks.h"
#include "game/content/ContentHooks.h"
#include "game/data/DataHooks.h"
#include "game/lobby/level/LevelUpPanel.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/LobbyScene.h"
#include "game/scenes/SplashScene.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/ScreenHooks.h"
#include "game/tutorial/HandCursor.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/ui/UIManager.h"

namespace Tavrin {

namespace {

Game::TabType ToLobbyTab(GamePlay::TabType tab) { return static_cast<Game::TabType>(static_cast<int>(tab)); }

/// The battle's and the player data's calls into the lobby and the screens.
void InstallLobbyHooks() {
  GamePlay::DataHooks::Get().showShop = [] {
    if (UI::Lobby::LobbyUIManager* lobby = UI::Lobby::LobbyUIManager::Instance()) lobby->ShowShop();
  };
  GamePlay::BattleHooks& battle = GamePlay::BattleHooks::Get();
  battle.goGamePlay = [](GamePlay::TabType tab) { UI::UIManager::Instance()->GoGamePlay(ToLobbyTab(tab)); };
  battle.goLobby = [](GamePlay::TabType tab) { UI::UIManager::Instance()->GoLobby(ToLobbyTab(tab)); };
  battle.showConfirmPopup = [](std::string text, std::string yes, std::string no, std::function<void()> onYes,
                               std::function<void()> onNo) {
    UI::UIManager::Instance()->ShowConfirmPopup(text, yes, no, std::move(onYes), std::move(onNo));
  };
  // The battle's toasts take the top banner: the middle one would cover the end screens' titles.
  battle.logChapterLevel = [](int chapter, int level, GamePlay::LevelEventType type, int stars,
                              std::string_view detail) {
    using Services::AnalyticsManager;
    using Services::LevelEventType;
    switch (type) {
      case GamePlay::LevelEventType::START:
        AnalyticsManager::LogChapterLevel(chapter, level, LevelEventType::START);
        break;
      case GamePlay::LevelEventType::REPLAY:
        AnalyticsManager::LogChapterLevel(chapter, level, LevelEventType::REPLAY);
        break;
      case GamePlay::LevelEventType::COMPLETE:
        AnalyticsManager::LogChapterLevel(chapter, level, LevelEventType::COMPLETE, stars);
        break;
      case GamePlay::LevelEventType::FAIL:
        AnalyticsManager::LogChapterLevel(chapter, level, LevelEventType::FAIL, detail);
        break;
    }
  };
  battle.showErrorMessage = [](std::string_view key) {
    UI::UIManager::Instance()->ShowLocalizationMessage(UI::MessageType::ERROR_TOP, key);
  };
}

}  // namespace

void RegisterScenesAndStart(engine::Engine& engine) {
  Content::InstallContentHooks();
  UI::InstallScreenHooks();
  InstallLobbyHooks();
  engine.resources().RegisterPrefab(std::string(UI::UIManager::PANEL_LEVEL_UP), UI::Lobby::LevelUpPanel::Template());
  engine.resources().RegisterPrefab(std::string(Tutorial::TutorialManager::PANEL_TUTORIAL),
                                    engine::Prefab{{}, Tutorial::TutorialPanel::BuildTemplate});
  engine.resources().RegisterPrefab(std::string(Tutorial::HandCursor::TEMPLATE),
                                    engine::Prefab{{}, Tutorial::HandCursor::BuildTemplate});

  engine::SceneManager& scenes = engine.scenes();
  scenes.RegisterScene(std::string(SPLASH_SCENE), BuildSplashScene);
  scenes.RegisterScene(std::string(LOBBY_SCENE), BuildLobbyScene);
  RegisterGamePlayScene(scenes);
  scenes.LoadScene(std::string(SPLASH_SCENE));
}

}  // namespace Tavrin
