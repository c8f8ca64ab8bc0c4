/*
 * Startup goes from shared services to the first screen: the hooks go in, the saved language is
 * applied, the prefabs are registered under their string keys, and then the scene manager gets a
 * builder for each scene. The builders are only handed over here; no lobby or battle is built at
 * this point.
 */
#include "game/scenes/GameStart.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/debug/DebugPanelTemplate.h"
#include "game/lobby/level/LevelUpPanel.h"
#include "game/scenes/GameHooks.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/LobbyScene.h"
#include "game/scenes/SplashScene.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/helpers/GameLanguage.h"
#include "game/ui/tutorial/HandCursor.h"

namespace Tavrin {

void RegisterScenesAndStart(engine::Engine& engine) {
  InstallGameHooks();
  UI::GameLanguage::ApplySaved();
  engine.resources().RegisterPrefab(std::string(UI::UIManager::PANEL_LEVEL_UP), UI::Lobby::LevelUpPanel::Template());
  engine.resources().RegisterPrefab(std::string(UI::UIManager::PANEL_DEBUG), Debug::DebugPanelTemplate());
  engine.resources().RegisterPrefab(std::string(Tutorial::TutorialManager::PANEL_TUTORIAL),
                                    engine::Prefab{{}, Tutorial::TutorialPanel::BuildTemplate});
  engine.resources().RegisterPrefab(std::string(Tutorial::HandCursor::TEMPLATE),
                                    engine::Prefab{{}, Tutorial::HandCursor::BuildTemplate});

  engine::SceneManager& scenes = engine.scenes();
  scenes.RegisterScene(std::string(SPLASH_SCENE), BuildSplashScene);
  scenes.RegisterScene(std::string(LOBBY_SCENE), BuildLobbyScene);
  RegisterGamePlayScene(scenes);
  // Loading comes last because the scene manager can only find a scene whose name is already
  // registered.
  scenes.LoadScene(std::string(SPLASH_SCENE));
}

}  // namespace Tavrin
