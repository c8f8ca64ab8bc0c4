/*
 * Takes the UI manager through whole scene changes and checks the touch lock, the percentage on
 * the loading screen and the tab remembered for the lobby. SceneWorld registers small lobby and
 * battle scenes before a change is requested, and the tests then run frames until isLoadingScene
 * drops. FakeLobby takes the place of the lobby's manager and notes the tabs it is told to show.
 * Its list is static and shared by all worlds, so the world's constructor empties it.
 */
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/look/CartoonLook.h"
#include "game/ui/screens/PanelLoading.h"
#include "tests/game/ui/ScreenWorld.h"

using namespace screentest;
using Game::TabType;

namespace {

// The lobby's screen manager, as far as the scene change sees it.
class FakeLobby : public engine::Component, public UI::ILobbyScreens {
 public:
  // Static because the component is created by the scene load, out of the test's reach, while the
  // list is read directly by the tests.
  static inline std::vector<TabType> shown;
  // Paired with the Release in OnDestroy, so that the hook does not keep pointing at a destroyed
  // component.
  void Awake() override { Claim(this); }
  void OnDestroy() override { Release(this); }
  void ShowTab(TabType tab) override { shown.push_back(tab); }
};

struct SceneWorld : ScreenWorld {
  explicit SceneWorld(bool lobbyHasManager = true) {
    FakeLobby::shown.clear();
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    // Captured by value: the scene is built during a later load, when the constructor's parameter
    // is gone.
    scenes.RegisterScene("Lobby", [lobbyHasManager](engine::Scene&) {
      engine::GameObject* root = engine::CreateGameObject("LobbyRoot");
      if (lobbyHasManager) root->AddComponent<FakeLobby>();
    });
    scenes.RegisterScene("GamePlay", [](engine::Scene&) { engine::CreateGameObject("BattleRoot"); });
  }
  std::string ActiveScene() { return engine::Engine::Current().scenes().GetActiveScene().name(); }
  /// The percentage the loading label shows now.
  int ShownPercent() const {
    const std::string& text = ui->_loadingPanel->textSlider->text;
    const auto end = text.rfind('%');
    // Takes the digits between the last space and the percent sign: in "Loading 42%" the start is
    // 8 and the end 10, which gives 42. With no space, npos + 1 wraps to 0 and reading starts at
    // the beginning. stoi throws if no number is found there.
    const auto start = text.rfind(' ', end) + 1;
    return std::stoi(text.substr(start, end - start));
  }
};

}  // namespace

TEST(SceneChange, ASecondRequestIsIgnoredWhileTheLoadingScreenCountsUp) {
  SceneWorld w;
  auto* canvas = engine::CreateGameObject("Canvas")->AddComponent<engine::ui::Canvas>();
  UI::ButtonBase* button =
      UI::Look::Button(canvas->gameObject(), "Play", {0.5f, 0.5f}, {}, {300, 120}, "Play", UI::Look::GREEN);
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  w.ui->GoGamePlay(TabType::NONE);
  // Comes while the first change is still running. Had it been accepted, the lobby would load and
  // HEROES would be remembered, which the checks after the loop rule out.
  w.ui->GoLobby(TabType::HEROES);
  EXPECT_TRUE(w.ui->isLoadingScene);
  EXPECT_FALSE(w.ui->IsTouch());
  w.TapOn(button->gameObject());
  EXPECT_EQ(clicks, 0) << "the touch lock lets a press through";

  std::vector<int> percents;
  ASSERT_TRUE(w.app.RunUntil(
      [&] {
        // The label is read just while the panel is up and loading, so texts from before or after
        // the change stay out of the list.
        if (w.ui->_loadingPanel->gameObject().activeSelf() && w.ui->isLoadingScene)
          percents.push_back(w.ShownPercent());
        return !w.ui->isLoadingScene;
      },
      400));
  EXPECT_EQ(w.ActiveScene(), "GamePlay");
  EXPECT_TRUE(FakeLobby::shown.empty());
  EXPECT_EQ(w.ui->_targetType, TabType::NONE);
  EXPECT_TRUE(w.ui->IsTouch());
  EXPECT_TRUE(w.log.Contains("NONE - LobbyUIManager is null = true"));
  ASSERT_FALSE(percents.empty());
  // Equal neighbours are allowed, as the number may stand still for some frames, but it must not
  // go back.
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_EQ(percents.back(), 100);

  // The loading flag drops before the panel is gone, so it gets a moment to close.
  w.app.RunSeconds(0.3);
  EXPECT_FALSE(w.ui->_loadingPanel->gameObject().activeSelf());
}

TEST(SceneChange, TheRememberedTabOpensInTheLobbyOrWaitsForOne) {
  struct Case {
    bool lobbyHasManager;
    std::vector<TabType> shown;
    TabType rememberedAfter;
  };
  // With a manager the tab is shown and then forgotten; without one nothing is shown and HEROES
  // stays remembered.
  const Case cases[] = {
      {true, {TabType::HEROES}, TabType::NONE},
      {false, {}, TabType::HEROES},
  };
  for (const Case& c : cases) {
    SceneWorld w(c.lobbyHasManager);
    engine::Time::SetTimeScale(0);  // the loading screen brings a paused game back to speed
    w.ui->GoLobby(TabType::HEROES);
    ASSERT_TRUE(w.app.RunUntil([&] { return !w.ui->isLoadingScene; }, 400)) << c.lobbyHasManager;
    EXPECT_EQ(w.ActiveScene(), "Lobby");
    EXPECT_EQ(FakeLobby::shown, c.shown) << c.lobbyHasManager;
    EXPECT_EQ(w.ui->_targetType, c.rememberedAfter) << c.lobbyHasManager;
    EXPECT_EQ(w.log.Contains("HEROES - LobbyUIManager is null = true"), !c.lobbyHasManager);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
  }
}
