#include "game/scenes/GameStart.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/lobby/level/LevelUpPanel.h"
#include "game/scenes/GameHooks.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/LobbyScene.h"
#include "game/scenes/SplashScene.h"
#include "game/ui/UIManager.h"

namespace Tavrin {

void RegisterScenesAndStart(engine::Engine& engine) {
  InstallGameHooks();
  engine.resources().RegisterPrefab(std::string(UI::UIManager::PANEL_LEVEL_UP), UI::Lobby::LevelUpPanel::Template());

  engine::SceneManager& scenes = engine.scenes();
  scenes.RegisterScene(std::string(SPLASH_SCENE), BuildSplashScene);
  scenes.RegisterScene(std::string(LOBBY_SCENE), BuildLobbyScene);
  RegisterGamePlayScene(scenes);
  scenes.LoadScene(std::string(SPLASH_SCENE));
}

}  // namespace Tavrin
