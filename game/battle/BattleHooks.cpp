/*
 * Gives each battle hook a working default, so the battle can run before the game assigns its own
 * functions.
 */
#include "game/battle/BattleHooks.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/common/SceneNames.h"

namespace Tavrin::GamePlay {
namespace {

void LoadScene(std::string_view name) {
  engine::SceneManager& scenes = engine::Engine::Current().scenes();
  // An unknown scene name leaves the current scene running and logs a warning.
  if (!scenes.HasScene(std::string(name))) {
    engine::Log::Warning("Scene \"{0}\" is not registered; the battle stays where it is", name);
    return;
  }
  scenes.LoadScene(std::string(name));
}

}  // namespace

// The default scene changes ignore the tab they are given.
BattleHooks::BattleHooks()
    : goGamePlay([](TabType) { LoadScene(GAMEPLAY_SCENE); }),
      goLobby([](TabType) { LoadScene(LOBBY_SCENE); }),
      showConfirmPopup([](std::string text, std::string, std::string, std::function<void()>, std::function<void()>) {
        // Neither callback is called, so whatever a caller put behind yes or no does not happen
        // until a real popup is wired.
        engine::Log::Info("Popup: {0}", text);
      }),
      showConfirmImagePopup([](std::string text, std::string, std::string, std::string, std::function<void()>,
                               std::function<void()>) { engine::Log::Info("Popup: {0}", text); }),
      showErrorMessage([](std::string_view key) { engine::Log::Info("Message: {0}", key); }),
      logChapterLevel([](int chapter, int level, LevelEventType type, int stars, std::string_view detail) {
        engine::Log::Info("Level event {0} (stars {1}) {2}",
                          Services::AnalyticsManager::LevelEventName(chapter, level, type), stars, detail);
      }),
      vibrate([] {}) {
#ifdef NDEBUG
  developmentBuild = false;
#endif
}

BattleHooks& BattleHooks::Get() {
  // Built on the first call and shared; assigning to a member changes the hook for all later
  // callers.
  static BattleHooks hooks;
  return hooks;
}

}  // namespace Tavrin::GamePlay
