#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/messages/Messenger.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/RectTransform.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/lobby/shell/PanelHome.h"
#include "game/lobby/shell/Tabbar.h"
#include "game/scenes/GameStart.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/support/TempFolder.h"

namespace lobbytest {

using Tavrin::GamePlay::DataManager;
using Tavrin::UI::GameEvents;
using Tavrin::UI::Lobby::LobbyUIManager;
using Tavrin::UI::Lobby::PanelHome;

/// Counts one message by name.
class MessageCounter {
 public:
  explicit MessageCounter(std::string_view name) : name_(name) {
    engine::Messenger::Get().AddListener(name_, this, &MessageCounter::On);
  }
  ~MessageCounter() { engine::Messenger::Get().RemoveListener(name_, this, &MessageCounter::On); }
  MessageCounter(const MessageCounter&) = delete;
  MessageCounter& operator=(const MessageCounter&) = delete;
  void On(const engine::Message&) { ++count; }
  int count = 0;

 private:
  std::string name_;
};

/// The game as it starts, on a fresh data folder: the start scene's managers
/// load the player data (no network: the cached configuration), then the
/// test opens the lobby itself, skipping the splash.
class LobbyTest : public ::testing::Test {
 protected:
  LobbyTest() {
    engine::SaveStore::SetDataFolder(folder.path());
    Tavrin::RegisterScenesAndStart(app.engine());
    EXPECT_TRUE(app.RunUntil([] { return Data() && Data()->isLoadedData; }, 600)) << "the player data never loaded";
  }
  ~LobbyTest() override { engine::SaveStore::CloseShared(); }

  static DataManager* Data() { return DataManager::Current(); }

  /// Loads the lobby and lets its first frames run (the tab bar opens the home tab).
  void OpenLobby() {
    app.engine().scenes().LoadScene("Lobby");
    app.RunFrames(30);
    // The screens are tried out without the first-play tutorial, which has tests of its own:
    // with no tutorial running nothing is locked.
    if (Tavrin::Tutorial::TutorialManager* tutorial = Tavrin::Tutorial::TutorialManager::instance)
      engine::Destroy(&tutorial->gameObject());
    app.RunFrames(1);
    ASSERT_NE(LobbyUIManager::Current(), nullptr);
  }
  LobbyUIManager& Lobby() { return *LobbyUIManager::Current(); }
  Tavrin::Game::Tabbar& Tabs() { return *Lobby()._tabbarBar; }
  PanelHome& Home() { return static_cast<PanelHome&>(*Lobby().fightTab); }

  /// Taps the middle of the object's rectangle, then lets the press play out.
  void TapOn(const engine::GameObject& object, int frames = 30) {
    auto* rect = object.GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(rect, nullptr) << object.name;
    app.Tap(rect->CanvasRect().Center());
    app.RunFrames(frames);
  }
  void TapOn(const engine::Component& component, int frames = 30) { TapOn(component.gameObject(), frames); }

  /// The first object of that name at or under `root`, or nullptr.
  static engine::GameObject* Find(engine::GameObject& root, std::string_view name) {
    if (root.name == name) return &root;
    for (engine::GameObject* child : root.children())
      if (engine::GameObject* found = Find(*child, name)) return found;
    return nullptr;
  }
  /// Taps the object of that name under `root`; fails the test when there is none.
  void TapNamed(engine::GameObject& root, std::string_view name, int frames = 30) {
    engine::GameObject* object = Find(root, name);
    ASSERT_NE(object, nullptr) << name;
    TapOn(*object, frames);
  }

  /// The names of the home tab's visible level cells, top first.
  std::vector<std::string> VisibleCells() {
    std::vector<std::string> names;
    for (engine::GameObject* cell : Home()._levelScrollViewContent->gameObject().children())
      if (cell->activeSelf()) names.push_back(cell->name);
    return names;
  }

  testsupport::TempFolder folder;
  engine::HeadlessApp app;
};

}  // namespace lobbytest
