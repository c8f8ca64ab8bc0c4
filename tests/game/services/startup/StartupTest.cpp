#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/app/InputScript.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/messages/Messenger.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "game/battle/GameState.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/endscreens/ResultPanel.h"
#include "game/battle/hud/FieldLessons.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/lobby/chapters/LevelCell.h"
#include "game/lobby/daily/DailyRewards.h"
#include "game/lobby/level/LevelUpPanel.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/lobby/shell/PanelHome.h"
#include "game/lobby/shell/StatusBar.h"
#include "game/lobby/shell/Tabbar.h"
#include "game/scenes/GameStart.h"
#include "game/services/startup/SplashManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/ui/UIManager.h"
#include "tests/support/TempFolder.h"

namespace {

using Tavrin::GamePlay::DataManager;
using Tavrin::Services::SplashManager;
using Tavrin::UI::GameEvents;
using Tavrin::UI::Lobby::LobbyUIManager;
using Tavrin::UI::Lobby::PanelHome;

/// The start-up messages in the order they were sent.
class StartLog {
 public:
  StartLog() {
    // The messenger is given this object's address for each name; the destructor walks the same
    // list, so no listener is left behind once the log is gone.
    for (std::string_view name : NAMES) engine::Messenger::Get().AddListener(name, this, &StartLog::On);
  }
  ~StartLog() {
    for (std::string_view name : NAMES) engine::Messenger::Get().RemoveListener(name, this, &StartLog::On);
  }
  // A copy would have an address the messenger was not given: it would hear nothing, and its
  // destructor would remove listeners it had not added.
  StartLog(const StartLog&) = delete;
  StartLog& operator=(const StartLog&) = delete;
  void On(const engine::Message& m) {
    const DataManager* dm = DataManager::Current();
    // The suffix is taken at the moment of sending, so it shows whether the data was in place by
    // then. A message sent before the data manager exists, or before its load ends, stays a bare
    // name.
    sent.push_back(std::string(m.name) + (dm && dm->isLoadedData ? " (loaded)" : ""));
  }
  std::vector<std::string> sent;

 private:
  static constexpr std::string_view NAMES[] = {GameEvents::REMOTE_CONFIG_UPDATED,
                                               GameEvents::GET_DATA_AT_STARTING_DONE};
};

/// The whole game from a fresh data folder and no network, driven by taps.
class StartupTest : public ::testing::Test {
 protected:
  StartupTest() {
    engine::SaveStore::SetDataFolder(folder.path());
    Tavrin::RegisterScenesAndStart(app.engine());
  }
  ~StartupTest() override { engine::SaveStore::CloseShared(); }

  SplashManager& Splash() { return *engine::FindObjectOfType<SplashManager>(); }
  // Needs both the prompt visible through its whole parent chain and the full-screen button
  // switched on, since that button is what the tests tap next.
  bool PromptShown() {
    const auto* prompt = Splash().buttonStart.Get();
    return prompt && prompt->gameObject().activeInHierarchy() && Splash().btnFullScreen->gameObject().activeSelf();
  }
  // The lobby manager can exist while the scene change is still running, so the loading flag must
  // be down too. The null check comes first and keeps the UIManager from being asked before there
  // is a lobby.
  bool InLobby() { return LobbyUIManager::Current() && !Tavrin::UI::UIManager::Instance()->isLoadingScene; }
  PanelHome& Home() { return static_cast<PanelHome&>(*LobbyUIManager::Current()->fightTab); }
  // Adds each child's own active flag as 0 or 1, so cells that exist but are switched off do not
  // count.
  int VisibleCells() {
    int n = 0;
    for (engine::GameObject* cell : Home()._levelScrollViewContent->gameObject().children()) n += cell->activeSelf();
    return n;
  }
  // The tap goes to a point of the canvas and not to the object itself, so whatever lies on top
  // there receives it.
  void Tap(const engine::GameObject& object) {
    app.Tap(object.GetComponent<engine::ui::RectTransform>()->CanvasRect().Center());
  }

  // Members are destroyed in reverse order: the message listeners first, then the app, and the
  // folder last, when nothing that could write into it is left. They are also built before the
  // constructor's body runs, so the listeners are there before the game starts.
  testsupport::TempFolder folder;
  engine::LogCapture log;
  engine::HeadlessApp app;
  StartLog messages;
};

}  // namespace

TEST_F(StartupTest, WithNoNetworkTheStartLoadsTheDataAndShowsThePromptAtFourAndAHalfSeconds) {
  // The clock is read after one frame, so the 4.5 seconds count from the running game; the
  // tolerance is three frame steps.
  app.RunFrames(1);
  const double started = app.engine().time().time;
  ASSERT_TRUE(app.RunUntil([&] { return PromptShown(); }, 60 * 10));
  EXPECT_NEAR(app.engine().time().time - started, 4.5, 3 * app.frameStep());

  // The configuration first (the cached one: the fetch failed), then the data, then its answer.
  EXPECT_EQ(messages.sent,
            (std::vector<std::string>{std::string(GameEvents::REMOTE_CONFIG_UPDATED),
                                      std::string(GameEvents::GET_DATA_AT_STARTING_DONE) + " (loaded)"}));
  EXPECT_TRUE(Splash()._isDataLoaded);
  EXPECT_GE(DataManager::Current()->chapters.size(), 1u);
  EXPECT_TRUE(log.Contains("Fetch failed for unknown reason"));
  EXPECT_TRUE(log.Contains("Time: "));
  EXPECT_FALSE(Splash().loading->activeSelf());
}

TEST_F(StartupTest, OneTapReachesTheLobbyAndAWonLevelComesBackWithTheNextCellAndTheCoins) {
  ASSERT_TRUE(app.RunUntil([&] { return PromptShown(); }, 60 * 10));
  int lobbies = 0;
  app.engine().scenes().sceneLoaded.push_back([&](engine::Scene& s) { lobbies += s.name() == "Lobby"; });
  Tap(Splash().btnFullScreen->gameObject());
  Tap(Splash().btnFullScreen->gameObject());  // a second tap starts nothing more
  ASSERT_TRUE(app.RunUntil([&] { return InLobby(); }, 60 * 10));
  app.RunFrames(30);
  EXPECT_EQ(lobbies, 1);
  EXPECT_EQ(LobbyUIManager::Current()->_tabbarBar->curIndex, 2);
  EXPECT_EQ(Home()._txtChapterName->text, "1." + DataManager::Current()->chapters.front().basic.chapName);
  ASSERT_EQ(VisibleCells(), 1);

  // The tutorial's welcome (two lines) is read first; then its hand is on level 1's play button.
  auto* tutorial = Tavrin::Tutorial::TutorialManager::instance;
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(app.RunUntil([&] { return tutorial->_tutPanel && tutorial->_tutPanel->_canvas->enabled(); }, 60 * 3));
  for (int line = 0; line < 2; ++line) {
    app.RunSeconds(2);
    Tap(tutorial->_tutPanel->_btnNext->gameObject());
  }
  app.RunFrames(5);
  EXPECT_TRUE(Home()._chapterLevelcells[0]->_btnOK->isInTutorial);

  // Play level 1: strike and hold the bow as its steps ask, then let the bow win it.
  const int coinsBefore = DataManager::Current()->GetCoin();
  Tap(Home()._chapterLevelcells[0]->_btnOK->gameObject());
  ASSERT_TRUE(app.RunUntil([] { return Tavrin::GamePlay::GameplayManager::Current() != nullptr; }, 60 * 10));
  using Lesson = Tavrin::GamePlay::FieldLessons::Lesson;
  const auto lesson = [](Lesson which) {
    return [which] {
      const auto* lessons = Tavrin::GamePlay::FieldLessons::Current();
      return lessons && lessons->Showing() == which;
    };
  };
  ASSERT_TRUE(app.RunUntil(lesson(Lesson::Strike), 60 * 60));
  Tap(Tavrin::GamePlay::FieldLessons::Current()->_enemyTarget->gameObject());
  ASSERT_TRUE(app.RunUntil(lesson(Lesson::Hold), 60 * 10));
  app.Press(Tavrin::GamePlay::FieldLessons::Current()->_holdSpot->CanvasRect().Center());
  ASSERT_TRUE(app.RunUntil(lesson(Lesson::None), 60 * 3)) << "holding the finger never made the bow shoot there";
  app.Release({540, 1200});
  app.SetFrameStep(1.0f / 30.0f);
  ASSERT_TRUE(app.RunUntil(
      [] {
        auto* battle = Tavrin::GamePlay::GameplayManager::Current();
        return battle && battle->State == Tavrin::GamePlay::GameState::SHOWING_RESULT_SUCCESS;
      },
      30 * 300))
      << "level 1 was not won in five minutes of play";
  // The win's EXP reaches level 2: the level-up panel comes over the result once its stars have filled.
  const auto continueShown = [] {
    auto* panel = static_cast<Tavrin::UI::Lobby::LevelUpPanel*>(Tavrin::UI::UIManager::Instance()->_levelUpPanel.Get());
    return panel && panel->gameObject().activeSelf() && panel->_btnContinue->gameObject().activeInHierarchy();
  };
  ASSERT_TRUE(app.RunUntil(continueShown, 30 * 10)) << "no level-up panel to continue from";
  app.RunSeconds(0.5);
  auto* levelUp = Tavrin::UI::UIManager::Instance()->_levelUpPanel.Get();
  Tap(static_cast<Tavrin::UI::Lobby::LevelUpPanel*>(levelUp)->_btnContinue->gameObject());
  app.RunSeconds(1);
  EXPECT_FALSE(levelUp->gameObject().activeSelf());
  EXPECT_EQ(DataManager::Current()->userBasicData.curLevel, 2);
  auto* result = engine::FindObjectOfType<Tavrin::GamePlay::ResultPanel>();
  ASSERT_NE(result, nullptr);
  Tap(result->_btnHome->gameObject());
  ASSERT_TRUE(app.RunUntil([&] { return InLobby(); }, 30 * 10));
  app.RunFrames(2);
  const int coinsAfter = DataManager::Current()->GetCoin();
  EXPECT_GT(coinsAfter, coinsBefore);
  EXPECT_EQ(VisibleCells(), 2);
  app.RunSeconds(1);
  EXPECT_EQ(Tavrin::UI::Lobby::StatusBar::Current()->txtGold->text, std::to_string(coinsAfter));
}

// A new player's first minutes as a script, as QA and store screenshots use it: taps by name, and a finger
// held on the field and a skill button dragged onto it at fixed points. The tutorial's welcome, the first
// level with a tap on an enemy and a hold for the bow, recruiting and placing a hero, the second level with
// its skill dragged and let go, and the calendar's first gift, which ends the tutorial.
TEST_F(StartupTest, AScriptOfTapsByNameFollowsTheWholeTutorialFromAFreshSave) {
  engine::Random::SeedAll(1);
  engine::InputScript script = engine::InputScript::Parse(
      "400 tap FullScreenButton\n"
      "700 tap DialogNext\n"
      "850 tap DialogNext\n"
      "950 tap Level1/Play\n"
      "1700 tap EnemyTarget\n"
      "1900 536 548 press\n"
      "1960 536 548 release\n"
      "11250 tap Panel_LevelUp/Body/Continue\n"
      "11350 tap ResultPanel/Home\n"
      "11500 tap Tabbar/Heroes\n"
      "11650 tap HeroCell_1\n"
      "11750 tap Buy\n"
      "11850 tap AddToSquad\n"
      "11950 tap Tabbar/Fight\n"
      "12100 tap PlayTutorial\n"
      "13500 156 1734 press\n"
      "13506 300 1400 move\n"
      "13512 540 900 move\n"
      "13520 540 900 release\n"
      "17000 tap ResultPanel/Home\n"
      "17450 tap Daily\n"
      "17600 tap DailyClaim\n",
      "first-play.txt");
  ASSERT_TRUE(script.errors().empty());
  for (std::uint64_t frame = 1; frame <= 17700; ++frame) {
    const auto failure = script.Apply(frame, app.engine().input());
    ASSERT_FALSE(failure) << *failure;
    app.RunFrames(1);
  }
  EXPECT_TRUE(InLobby());
  const DataManager& data = *DataManager::Current();
  EXPECT_TRUE(data.userTutData.isAllDone);
  EXPECT_EQ(data.userTutData.lastCompletedKey, "STEP_DAILY_REWARD");
  EXPECT_TRUE(data.userTutData.IsTutCompleted("SKILL_HINT"));
  for (const char* step : {"STEP_TAP_ENEMY", "STEP_HOLD_BOW", "STEP_CAST_SKILL"})
    EXPECT_TRUE(data.userTutData.IsTutCompleted(step)) << step;
  EXPECT_NE(data.userHeroes.GetHero(1), nullptr);
  EXPECT_GT(data.userChapters.GetChapter(1, 2)->starNormal, 0);
  const auto* calendar = engine::FindObjectOfType<Tavrin::UI::Lobby::DailyRewards>();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->lastReward, 1);
}
