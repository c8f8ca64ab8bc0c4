// The main screens on a tall 20:9 phone (a 1080 x 2400 canvas): on the lobby's screens and in battle
// the parts a player reads or taps lie whole on the canvas, and none of them covers another.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ActiveControls.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/wall/BaseWallController.h"
#include "tests/game/lobby/LobbyFixture.h"

using namespace lobbytest;
using Tavrin::Game::TabType;
using Tavrin::GamePlay::GameplayManager;
using Tavrin::GamePlay::GameState;

namespace {

class TallScreensTest : public LobbyTest {
 protected:
  // Rendering is requested for the canvas size it brings, then disabled: the test reads rectangles
  // and no pixels.
  TallScreensTest() { app.EnableRendering(1080, 2400).enabled = false; }

  /// The one active interface object whose path ends with "/" + `path`, or nullptr.
  static engine::GameObject* Part(std::string_view path) {
    engine::GameObject* found = nullptr;
    for (engine::ui::RectTransform* rect : engine::FindObjectsOfType<engine::ui::RectTransform>()) {
      const std::string full = engine::ui::ObjectPath(rect->gameObject());
      // The match has to begin right after a separator, so "Close" fits "Board/Close" but not
      // "Body/SpinClose". Paths no longer than the one sought are dropped first, which keeps the
      // index of that separator from running below zero.
      if (full.size() <= path.size() || !full.ends_with(path) || full[full.size() - path.size() - 1] != '/') continue;
      // A second match fails the test but does not end the search, so the last match is the one
      // returned.
      EXPECT_EQ(found, nullptr) << "more than one " << path;
      found = &rect->gameObject();
    }
    return found;
  }
};

// Half a unit of slack on each side absorbs rounding: a part ending at 1080.4 still lies on a
// canvas 1080 wide.
bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
  constexpr float slack = 0.5f;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
         inner.yMax() <= outer.yMax() + slack;
}

// Parts that merely touch are apart. The shared area must be more than 1 unit in both directions,
// so a strip of 200 x 0.8 does not count.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect both = engine::Rect::Intersect(a, b);
  return both.width > 1 && both.height > 1;
}

// The walk starts at the parent, so an object is not its own ancestor.
bool IsAncestor(const engine::GameObject& ancestor, const engine::GameObject& of) {
  for (const engine::GameObject* o = of.parent(); o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

}  // namespace

// Opens the screens one after another in a single lobby. On each it checks that the parts exist,
// lie on the canvas and do not cover one another, then that the bars sit at their edges, and
// finally closes what needs closing.
TEST_F(TallScreensTest, EveryScreenKeepsItsPartsOnTheCanvasAndApart) {
  OpenLobby();
  app.RunFrames(30);
  const engine::Rect screen{0, 0, 1080, 2400};
  ASSERT_EQ(engine::CanvasSize().y, 2400);

  struct Screen {
    const char* name;
    std::function<void()> open;
    std::vector<const char*> parts;
    const char* close;             // tapped afterwards, or nullptr
    const char* top = nullptr;     // the bar that hangs from the top edge
    const char* bottom = nullptr;  // the bar that stands on the bottom edge
  };
  // These helpers return functions instead of acting at once, because the table is filled before
  // the first screen opens. The argument is captured by value, since the returned function
  // outlives the call that made it.
  const auto tab = [this](TabType type) {
    return [this, type] {
      Lobby().ShowTab(type);
      app.RunFrames(60);
    };
  };
  const auto tap = [this](const char* path) {
    return [this, path] {
      engine::GameObject* button = Part(path);
      // A failed assertion leaves only this inner function; the loop below carries on with its own
      // checks.
      ASSERT_NE(button, nullptr) << path;
      TapOn(*button, 90);
    };
  };
  // The order of the rows matters. "pass" selects the home tab again, and the chapters, wheel,
  // settings and battle rows start from there without selecting it themselves. The battle comes
  // last because it leaves the lobby and the camera check after the loop needs it running.
  const Screen screens[] = {
      {"home",
       tab(TabType::FIGHT),
       {"StatusBar", "PanelHome/UserLevelBar", "PanelHome/Chapter", "PanelHome/Buttons", "Level1/Play", "Tabbar"},
       nullptr,
       "StatusBar",
       "Tabbar"},
      {"heroes",
       [&] {
         tab(TabType::HEROES)();
         tap("HeroCell_1")();
       },
       {"StatusBar", "PanelHeroes/TabHeroes", "PanelHeroes/Stage", "HeroList/Stats", "HeroList/Buy", "HeroList/Heroes",
        "Tabbar"},
       nullptr,
       "StatusBar",
       "Tabbar"},
      {"squad with its list up",
       [&] {
         tab(TabType::FORMATION)();
         tap("PanelFormation/Wall/Slot1")();
       },
       {"PanelFormation/Wall", "PanelFormation/Hint", "PanelFormation/HeroList", "Tabbar"},
       nullptr,
       nullptr,
       "Tabbar"},
      {"shop", tab(TabType::SHOP), {"StatusBar", "PanelShop/Viewport", "Tabbar"}, nullptr, "StatusBar", "Tabbar"},
      {"pass",
       [&] {
         tab(TabType::FIGHT)();
         tap("PanelHome/Buttons/Pass")();
       },
       {"PanelBattlePass/Board/Picture", "PanelBattlePass/Board/Offer", "PanelBattlePass/Board/Row3",
        "PanelBattlePass/Board/Row8", "PanelBattlePass/Board/Close"},
       "PanelBattlePass/Board/Close"},
      {"chapters",
       tap("PanelHome/Chapter"),
       {"ChapterSelectionPopup/Content/Pages/Content/Chapter_1/Card", "ChapterSelectionPopup/Content/Next",
        "ChapterSelectionPopup/Content/Close"},
       "ChapterSelectionPopup/Content/Close"},
      {"wheel",
       tap("PanelHome/Buttons/Spin"),
       {"FortuneWheelPanel/Body/SpinTicket", "FortuneWheelPanel/Body/SpinAds", "FortuneWheelPanel/Body/SpinClose"},
       "FortuneWheelPanel/Body/SpinClose"},
      {"settings",
       tap("StatusBar/Settings"),
       {"PanelSettings/Board/Sound", "PanelSettings/Board/Language", "PanelSettings/Board/Account",
        "PanelSettings/Board/Privacy", "PanelSettings/Board/Close"},
       "PanelSettings/Board/Close"},
      {"battle",
       [&] {
         tap("Level1/Play")();
         // The manager does not exist until the battle has loaded, so it is tested for null before
         // its state is read.
         ASSERT_TRUE(app.RunUntil(
             [] { return GameplayManager::Current() && GameplayManager::Current()->State == GameState::PLAYING; },
             1200));
       },
       {"PlayPanel/Coin", "PlayPanel/Gem", "PlayPanel/Pause", "WaveClock", "WaveCaption", "WallHPBar"},
       nullptr,
       "PlayPanel/Pause",
       "WallHPBar"},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    s.open();
    // Built anew for each screen, so no object of an earlier screen is measured.
    std::vector<std::pair<const char*, engine::GameObject*>> found;
    for (const char* path : s.parts) {
      engine::GameObject* part = Part(path);
      ASSERT_NE(part, nullptr) << path << " is not on the screen";
      EXPECT_TRUE(Contains(screen, part->GetComponent<engine::ui::RectTransform>()->CanvasRect()))
          << path << " reaches off the canvas";
      found.emplace_back(path, part);
    }
    // Starting j at i + 1 compares each pair once: six parts make 15 pairs.
    for (std::size_t i = 0; i < found.size(); ++i)
      for (std::size_t j = i + 1; j < found.size(); ++j) {
        const auto& [a, partA] = found[i];
        const auto& [b, partB] = found[j];
        // A container is expected to cover its own children, so nested parts are not compared.
        if (IsAncestor(*partA, *partB) || IsAncestor(*partB, *partA)) continue;
        EXPECT_FALSE(Overlap(partA->GetComponent<engine::ui::RectTransform>()->CanvasRect(),
                             partB->GetComponent<engine::ui::RectTransform>()->CanvasRect()))
            << a << " and " << b << " overlap";
      }
    // Heights are measured upward from the bottom edge: a top bar has to reach above 2340 and a
    // bottom bar has to start below 60.
    constexpr float kEdge = 60;
    if (s.top) {
      EXPECT_GT(Part(s.top)->GetComponent<engine::ui::RectTransform>()->CanvasRect().yMax(), 2400 - kEdge);
    }
    if (s.bottom) {
      EXPECT_LT(Part(s.bottom)->GetComponent<engine::ui::RectTransform>()->CanvasRect().y, kEdge);
    }
    // Closed last, so that the next row can tap what lies beneath.
    if (s.close) tap(s.close)();
  }
  // The battle's camera keeps the wall on the bottom edge of the taller view.
  const GameplayManager& battle = *GameplayManager::Current();
  const float wallFoot = battle.mainCam->WorldToScreen(battle.baseWall->transform().GetPosition()).y;
  EXPECT_GE(wallFoot, 0);
  EXPECT_LT(wallFoot, 60);
}
