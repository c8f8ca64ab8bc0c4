#pragma once
// The game's main screens as a player meets them, in one language on one canvas: the login
// calendar, the home tab (level 1-1 won, so its cell offers a replay), the chapter list, the shop,
// the advert a free chest plays, the opened chest, the shop with the chest's countdown, the heroes
// tab, a hero that cannot be bought yet, the squad, the settings, the victory and the defeat screens.
// Header-only, like the start it builds on; the text tests lay every label of each screen out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/ActiveControls.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleHooks.h"
#include "game/lobby/chests/OpenChestPanel.h"
#include "tests/game/support/RealStart.h"

namespace gametest {

/// The labels on screen a player reads: active, with text, outside the developers' tools.
inline std::vector<engine::ui::Label*> ShownLabels() {
  std::vector<engine::ui::Label*> shown;
  for (engine::ui::Label* label : engine::FindObjectsOfType<engine::ui::Label>()) {
    if (label->text.empty() || !label->enabled()) continue;
    bool tool = false;
    for (const engine::GameObject* o = &label->gameObject(); o && !tool; o = o->parent())
      tool =
          o->name == "Debug" || o->name == "Panel_Debug" || o->name.starts_with("DailyNext") || o->name == "DailyReset";
    if (!tool) shown.push_back(label);
  }
  return shown;
}

class MainScreens {
 public:
  using Visit = std::function<void(const std::string& screen)>;

  /// A fresh save in `language` on a 1080 x `height` canvas.
  MainScreens(std::string_view language, int height) : start_(language) {
    start_.app.EnableRendering(1080, height).enabled = false;  // laid out with the real fonts, drawn only on request
    Tavrin::GamePlay::BattleHooks::Get().developmentBuild = true;  // the defeat is forced as a developer would
  }

  engine::HeadlessApp& app() { return start_.app; }
  engine::Renderer& renderer() { return start_.app.EnableRendering().renderer(); }

  /// Walks through every screen, calling `visit` while each shows; a step that cannot be taken fails the test.
  void VisitAll(const Visit& visit) {
    using Tavrin::Game::TabType;
    namespace Lobby = Tavrin::UI::Lobby;
    ASSERT_TRUE(start_.ok) << "the player data never loaded";
    Tavrin::Data::UserChapterData& progress = RealStart::Data()->userChapters;
    if (Tavrin::Data::UserChapter* first = progress.GetChapter(1, 1))
      *first = {1, 1, 3};
    else
      progress.Add({1, 1, 3}, false);
    start_.app.engine().scenes().LoadScene("Lobby");
    start_.app.RunSeconds(2);
    ASSERT_NE(RealStart::Home(), nullptr);
    visit("calendar");
    Tap("DailyClaim");
    Tap("Claim");
    Tap("DailyClose");
    visit("home");
    Tap("PanelHome/Chapter");
    visit("chapters");
    Tap("ChapterSelectionPopup/Content/Close");

    Lobby::LobbyUIManager& lobby = *Lobby::LobbyUIManager::Current();
    lobby.ShowTab(TabType::SHOP);
    start_.app.RunSeconds(1.5);
    visit("shop");
    Tap("Chest_golden_chest/BtnFree", 1.5);
    visit("advert");
    ASSERT_TRUE(start_.app.RunUntil([&] { return Shows(lobby._chestPanel.Get()); }, 60 * 20)) << "no chest opened";
    start_.app.RunSeconds(3);
    visit("chest");
    Tap("OpenChestPanel/Content/BtnClose");
    visit("shop after a free chest");

    lobby.ShowTab(TabType::HEROES);
    start_.app.RunSeconds(1.5);
    Tap("HeroCell_1");
    visit("heroes");
    Tap("HeroCell_3");
    Tap("HeroList/Buy");
    visit("a hero of a later chapter");
    Tap("Confirm");
    lobby.ShowTab(TabType::FORMATION);
    start_.app.RunSeconds(1.5);
    visit("squad");
    lobby.ShowTab(TabType::FIGHT);
    start_.app.RunSeconds(1.5);
    Tap("StatusBar/Settings");
    visit("settings");
    Tap("PanelSettings/Board/Close");

    using Tavrin::GamePlay::GameState;
    const auto playing = [] { return RealStart::Battle() && RealStart::Battle()->State == GameState::PLAYING; };
    Tap("Level2/Play", 0);
    ASSERT_TRUE(start_.app.RunUntil(playing, 60 * 20)) << "level 1-2 never started";
    RealStart::Battle()->ForceWin();
    start_.app.RunSeconds(4);
    // A first win may raise the player's level: its panel comes over the victory screen.
    if (engine::ui::FindControls(engine::ui::ActiveControls(), "Continue").size() == 1) {
      visit("level up");
      Tap("Continue");
    }
    visit("victory");
    Tap("NextLevel", 0);
    ASSERT_TRUE(start_.app.RunUntil(playing, 60 * 20)) << "level 1-3 never started";
    start_.app.RunSeconds(1);
    RealStart::Battle()->ForceGameOver();
    start_.app.RunSeconds(2);
    visit("defeat");
  }

 private:
  static bool Shows(const engine::Component* component) {
    return component && component->gameObject().activeInHierarchy();
  }

  /// Taps the one active control whose path ends with `path`, then lets the press play out.
  void Tap(std::string_view path, double seconds = 1.5) {
    const auto found = engine::ui::FindControls(engine::ui::ActiveControls(), path);
    ASSERT_EQ(found.size(), 1u) << "no single control " << path << " to tap";
    start_.app.Tap(found.front().rect.Center());
    start_.app.RunSeconds(seconds);
  }

  RealStart start_;
};

}  // namespace gametest
