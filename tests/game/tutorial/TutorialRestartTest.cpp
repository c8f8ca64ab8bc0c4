// The shipped tutorial as a player meets it: the real game from a fresh save, driven by taps on
// controls by name, quit and started again on the same save at every point of the first play. Each
// start must put the hand (or the welcome dialog) on a step the player can do, and the taps from
// there must reach the end of the tutorial with the calendar's first gift taken.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/app/InputScript.h"
#include "engine/app/TapTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Random.h"
#include "game/battle/GameState.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/hud/FieldLessons.h"
#include "game/data/DataManager.h"
#include "game/lobby/daily/DailyRewards.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/scenes/GameStart.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/ButtonBase.h"
#include "tests/support/TempFolder.h"

namespace {

using Tavrin::GamePlay::DataManager;
using Tavrin::GamePlay::FieldLessons;
using Tavrin::GamePlay::GameplayManager;
using Tavrin::GamePlay::GameState;
using Tavrin::Tutorial::TutorialKeys;
using Tavrin::Tutorial::TutorialManager;

DataManager& Data() { return *DataManager::Current(); }
TutorialManager* Tutorial() { return TutorialManager::instance; }

bool InLobby() {
  return Tavrin::UI::Lobby::LobbyUIManager::Current() && !Tavrin::UI::UIManager::Instance()->isLoadingScene;
}
bool Battling() {
  const GameplayManager* battle = GameplayManager::Current();
  return battle && battle->State == GameState::PLAYING;
}
bool DialogLineShown() {
  const TutorialManager* tutorial = Tutorial();
  const Tavrin::Tutorial::TutorialPanel* panel = tutorial ? tutorial->_tutPanel.Get() : nullptr;
  return panel && panel->_canvas->enabled() && panel->_isTypeDone;
}
bool Teaching(FieldLessons::Lesson lesson) {
  const FieldLessons* lessons = FieldLessons::Current();
  return Battling() && lessons && lessons->Showing() == lesson;
}
bool StrikeShown() { return Teaching(FieldLessons::Lesson::Strike); }
bool HoldShown() { return Teaching(FieldLessons::Lesson::Hold); }
/// The battle's skill hint slows the game down until the skill is cast.
bool SkillHintShown() { return Teaching(FieldLessons::Lesson::Skill) && engine::Time::TimeScale() < 0.5f; }

/// How the finger works a control: a tap, a press held for a second, or a press dragged up onto the field.
enum class Gesture { Tap, Hold, Drag };

/// One move of the first play: on the control whose path ends with `tap`, once it can be tapped
/// (and `until` holds), tried for up to `within` seconds; then `after` seconds pass. `finishes`:
/// the tutorial step the move completes, checked in the record once it has played out.
struct Move {
  std::string tap;
  std::string finishes;
  std::function<bool()> until;
  double within = 20;
  double after = 1.5;
  Gesture gesture = Gesture::Tap;
};

const double BATTLE = 400;  // seconds a battle may take to its end screen

/// Every tap of the first play by name. The welcome's two lines share a control; they are "Welcome1" and "Welcome2".
const std::map<std::string, Move, std::less<>>& Moves() {
  static const std::map<std::string, Move, std::less<>> moves = {
      {"Welcome1", {"DialogNext", "", DialogLineShown, 20, 1}},
      {"Welcome2", {"DialogNext", std::string(TutorialKeys::WELCOME), DialogLineShown, 20, 1}},
      {"Level1/Play", {"Level1/Play", std::string(TutorialKeys::PLAY_1_1), nullptr, 20, 3}},
      {"EnemyTarget", {"EnemyTarget", std::string(TutorialKeys::TAP_ENEMY), StrikeShown, 60, 1}},
      {"HoldSpot", {"HoldSpot", std::string(TutorialKeys::HOLD_BOW), HoldShown, 60, 1, Gesture::Hold}},
      {"Panel_LevelUp/Body/Continue", {"Panel_LevelUp/Body/Continue", "", nullptr, BATTLE}},
      {"ResultPanel/Home", {"ResultPanel/Home", "", nullptr, BATTLE, 3}},
      {"ResultPanel/NextLevel", {"ResultPanel/NextLevel", "", nullptr, 20, 3}},
      {"ResultPanel/Heroes", {"ResultPanel/Heroes", "", nullptr, 20, 3}},
      {"Tabbar/Heroes", {"Tabbar/Heroes", std::string(TutorialKeys::HEROES_TAB)}},
      {"HeroCell_1", {"HeroCell_1", std::string(TutorialKeys::SELECT_HERO)}},
      {"Buy", {"Buy", std::string(TutorialKeys::RECRUIT_HERO)}},
      {"AddToSquad", {"AddToSquad", std::string(TutorialKeys::ADD_TO_SQUAD)}},
      {"Tabbar/Fight", {"Tabbar/Fight", std::string(TutorialKeys::HOME_TAB)}},
      {"PlayTutorial", {"PlayTutorial", std::string(TutorialKeys::PLAY_1_2), nullptr, 20, 3}},
      {"SkillButton_0",
       {"SkillButton_0", std::string(TutorialKeys::CAST_SKILL), SkillHintShown, BATTLE, 1.5, Gesture::Drag}},
      {"Buttons/Daily", {"Buttons/Daily", std::string(TutorialKeys::DAILY_REWARD)}},
      {"DailyClaim", {"DailyClaim"}},
  };
  return moves;
}

/// The first play as the README's script has it, splash tap aside.
const std::vector<std::string> FIRST_PLAY = {"Welcome1",         "Welcome2",
                                             "Level1/Play",      "EnemyTarget",
                                             "HoldSpot",         "Panel_LevelUp/Body/Continue",
                                             "ResultPanel/Home", "Tabbar/Heroes",
                                             "HeroCell_1",       "Buy",
                                             "AddToSquad",       "Tabbar/Fight",
                                             "PlayTutorial",     "SkillButton_0",
                                             "ResultPanel/Home", "Buttons/Daily",
                                             "DailyClaim"};

/// The game on one save folder, started and quit as a player does.
class Game {
 public:
  explicit Game(const testsupport::TempFolder& folder) : folder_(folder) { Start(); }
  ~Game() { Stop(); }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// Waits for the splash's prompt, taps it and waits for the lobby's opening to be over.
  void EnterLobby() {
    Tap({"FullScreenButton", "", nullptr, 20, 0});
    ASSERT_TRUE(app_->RunUntil(InLobby, 60 * 10)) << "no lobby";
    app_->RunSeconds(2);
  }
  /// Quits (the save stays as the last frame left it) and starts again up to the lobby.
  void Restart() {
    Stop();
    Start();
    EnterLobby();
  }
  /// The named moves in order; stops at the first that fails.
  void Play(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      Tap(Moves().at(name));
      if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return;
    }
  }
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    return app_->RunUntil(done, static_cast<int>(seconds * 60));
  }
  void RunSeconds(double seconds) { app_->RunSeconds(seconds); }

 private:
  void Tap(const Move& move) {
    const int attempts = static_cast<int>(move.within * 4);
    std::string failure;
    for (int attempt = 0; attempt <= attempts; ++attempt, app_->RunFrames(15)) {
      if (move.until && !move.until()) {
        failure = "its moment never came";
        continue;
      }
      if (move.gesture == Gesture::Tap) {
        engine::InputScript script = engine::InputScript::Parse(fmt::format("1 tap {0}", move.tap), "move");
        if (const auto refused = script.Apply(1, app_->engine().input())) {
          failure = *refused;
          continue;
        }
        app_->RunFrames(1);
        script.Apply(2, app_->engine().input());
        app_->RunFrames(2);
      } else {
        const auto point = engine::FindTapPoint(move.tap, app_->engine().input());
        if (const auto* refused = std::get_if<std::string>(&point)) {
          failure = *refused;
          continue;
        }
        engine::Vec2 at = std::get<engine::Vec2>(point);
        app_->Press(at);
        app_->RunFrames(1);
        if (move.gesture == Gesture::Drag)
          for (int step = 0; step < 6; ++step, app_->RunFrames(1)) app_->Move(at = at + engine::Vec2{0, 120});
        else
          app_->RunSeconds(1);
        app_->Release(at);
        app_->RunFrames(2);
      }
      app_->RunSeconds(move.after);
      if (!move.finishes.empty()) {
        EXPECT_TRUE(Data().userTutData.IsTutCompleted(move.finishes)) << "the move did not finish " << move.finishes;
      }
      return;
    }
    ADD_FAILURE() << "could not tap " << move.tap << ": " << failure;
  }

  void Start() {
    engine::SaveStore::SetDataFolder(folder_.path());
    engine::Random::SeedAll(1);
    app_ = std::make_unique<engine::HeadlessApp>();
    Tavrin::RegisterScenesAndStart(app_->engine());
    ASSERT_TRUE(RunUntil([] { return DataManager::Current() && DataManager::Current()->isLoadedData; }, 10));
  }
  void Stop() {
    app_.reset();
    engine::SaveStore::CloseShared();
  }

  const testsupport::TempFolder& folder_;
  std::unique_ptr<engine::HeadlessApp> app_;
};

/// The step a start put the player on is on show: the welcome's dialog, or the hand on its button.
void ExpectShown(std::string_view key) {
  const TutorialManager* tutorial = Tutorial();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->_curKeyInTutorial, key);
  EXPECT_TRUE(tutorial->IsShowingTut) << "nothing of the tutorial shows";
  if (key == TutorialKeys::WELCOME) {
    EXPECT_TRUE(tutorial->_tutPanel && tutorial->_tutPanel->_canvas->enabled()) << "no welcome dialog";
    return;
  }
  const auto button = tutorial->_dicButtons.find(key);
  ASSERT_NE(button, tutorial->_dicButtons.end()) << "no button for " << key;
  ASSERT_NE(button->second.Get(), nullptr) << "the button for " << key << " is gone";
  EXPECT_TRUE(button->second->isInTutorial) << "the hand is not on " << key;
  EXPECT_TRUE(button->second->gameObject().activeInHierarchy()) << key << " is not on screen";
}

/// Where the tutorial ends: the record finished and the calendar's first gift taken.
void ExpectTutorialDone() {
  const DataManager& data = Data();
  EXPECT_TRUE(data.userTutData.isAllDone);
  EXPECT_EQ(data.userTutData.lastCompletedKey, TutorialKeys::DAILY_REWARD);
  EXPECT_NE(data.userHeroes.GetHero(1), nullptr);
  EXPECT_NE(data.userHeroSlots.IsHeroExistedInSlot(1), nullptr) << "hero 1 is not in the squad";
  EXPECT_EQ(data.userChapters.GetLevelState(1, 2), Tavrin::Data::LevelState::COMPLETED);
  const auto* calendar = engine::FindObjectOfType<Tavrin::UI::Lobby::DailyRewards>();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->lastReward, 1) << "the calendar's first gift was not taken";
}

/// The moves of the first play from `from` on, less those named in `without`.
std::vector<std::string> FirstPlayFrom(std::size_t from, const std::set<std::string>& without = {}) {
  std::vector<std::string> moves;
  for (std::size_t i = from; i < FIRST_PLAY.size(); ++i)
    if (!without.contains(FIRST_PLAY[i])) moves.push_back(FIRST_PLAY[i]);
  return moves;
}

std::size_t Index(std::string_view move, std::size_t from = 0) {
  for (std::size_t i = from; i < FIRST_PLAY.size(); ++i)
    if (FIRST_PLAY[i] == move) return i;
  return FIRST_PLAY.size();
}

class TutorialRestartTest : public ::testing::Test {
 protected:
  testsupport::TempFolder folder;
  engine::LogCapture log;
};

}  // namespace

// Quit after each step of the first play and in the middle of each of its battles: the next start shows a step
// the player can do, and the taps from there finish the tutorial.
TEST_F(TutorialRestartTest, EveryRestartResumesOnAStepThePlayerCanDoAndTheTapsFromThereFinishTheTutorial) {
  const std::size_t heroes = Index("Tabbar/Heroes");
  const std::size_t play12 = Index("PlayTutorial");
  const std::size_t daily = Index("Buttons/Daily");
  struct Case {
    const char* name;
    std::size_t played;             // moves of the first play done before quitting
    std::function<bool()> until;    // and then played on until this holds (none: quit at once)
    std::string_view resumesOn;     // the step the next start shows (empty: the tutorial is over)
    std::size_t from;               // the move of the first play the player goes on with
    std::set<std::string> without;  // moves no longer asked for (their goal is met)
  };
  const auto won = [] {
    const GameplayManager* battle = GameplayManager::Current();
    return battle && battle->State == GameState::SHOWING_RESULT_SUCCESS;
  };
  const std::size_t play11 = Index("Level1/Play");
  const auto through = [](std::string_view move, std::size_t from = 0) { return Index(move, from) + 1; };
  const std::vector<Case> cases = {
      {"during the welcome", 1, nullptr, TutorialKeys::WELCOME, 0, {}},
      {"after the welcome", 2, nullptr, TutorialKeys::PLAY_1_1, play11, {}},
      {"in the middle of 1-1", through("Level1/Play"), Battling, TutorialKeys::PLAY_1_1, play11, {}},
      // 1-1 left on its battle steps, or after them, is played again from its play button, the steps with it.
      {"on 1-1's strike step", through("Level1/Play"), StrikeShown, TutorialKeys::PLAY_1_1, play11, {}},
      {"on 1-1's hold step", through("EnemyTarget"), HoldShown, TutorialKeys::PLAY_1_1, play11, {}},
      {"after 1-1's hold step", through("HoldSpot"), nullptr, TutorialKeys::PLAY_1_1, play11, {}},
      {"on 1-1's result", through("Panel_LevelUp/Body/Continue"), nullptr, TutorialKeys::HEROES_TAB, heroes, {}},
      {"back home after 1-1", through("ResultPanel/Home"), nullptr, TutorialKeys::HEROES_TAB, heroes, {}},
      {"after opening the heroes tab", through("Tabbar/Heroes"), nullptr, TutorialKeys::HEROES_TAB, heroes, {}},
      {"after picking the hero", through("HeroCell_1"), nullptr, TutorialKeys::HEROES_TAB, heroes, {}},
      {"after recruiting the hero", through("Buy"), nullptr, TutorialKeys::HEROES_TAB, heroes, {"Buy"}},
      {"after putting the hero in the squad", through("AddToSquad"), nullptr, TutorialKeys::PLAY_1_2, play12, {}},
      {"after going back home", through("Tabbar/Fight"), nullptr, TutorialKeys::PLAY_1_2, play12, {}},
      {"in the middle of 1-2", through("PlayTutorial"), Battling, TutorialKeys::PLAY_1_2, play12, {}},
      {"on 1-2's cast step", through("PlayTutorial"), SkillHintShown, TutorialKeys::PLAY_1_2, play12, {}},
      {"on 1-2's result", through("SkillButton_0"), won, TutorialKeys::DAILY_REWARD, daily, {}},
      {"back home after 1-2", through("ResultPanel/Home", play12), nullptr, TutorialKeys::DAILY_REWARD, daily, {}},
      // The tutorial is over; the calendar, opened by its step, opens itself at the next start.
      {"after the calendar's step", through("Buttons/Daily"), nullptr, "", Index("DailyClaim"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempFolder save;
    Game game(save);
    game.EnterLobby();
    game.Play(std::vector<std::string>(FIRST_PLAY.begin(), FIRST_PLAY.begin() + static_cast<std::ptrdiff_t>(c.played)));
    if (c.until) {
      ASSERT_TRUE(game.RunUntil(c.until, BATTLE)) << "the moment to quit never came";
      game.RunSeconds(3);
    }
    game.Restart();
    if (c.resumesOn.empty()) {
      EXPECT_TRUE(Tutorial()->IsAllTutorialCompleted());
    } else {
      ExpectShown(c.resumesOn);
    }
    game.Play(FirstPlayFrom(c.from, c.without));
    ExpectTutorialDone();
    EXPECT_FALSE(log.Contains("not found in dictionary!"));
    if (HasFailure()) return;  // one case's failure is enough to read
  }
}

// After winning 1-1 the result panel offers NEXT (straight into 1-2) and HEROES besides HOME. NEXT plays 1-2;
// its step then counts as done, and the calendar follows the heroes. HEROES lands on the home tab, where the
// heroes step's hand is. A restart in the middle of the 1-2 that NEXT started goes back to the heroes.
TEST_F(TutorialRestartTest, NextOrHeroesInsteadOfHomeAfterTheFirstWinKeepTheTutorialGoing) {
  const std::vector<std::string> upToTheFirstWin(FIRST_PLAY.begin(),
                                                 FIRST_PLAY.begin() + Index("Panel_LevelUp/Body/Continue") + 1);
  const std::vector<std::string> heroesAndCalendar = {"Tabbar/Heroes", "HeroCell_1",    "Buy",       "AddToSquad",
                                                      "Tabbar/Fight",  "Buttons/Daily", "DailyClaim"};
  struct Case {
    const char* name;
    std::vector<std::string> before;  // after the first win, up to the lobby
    bool restartIn12;                 // quit in the middle of the 1-2 that NEXT started
    std::vector<std::string> after;
  };
  const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<Case> cases = {
      // No hero is recruited yet, so that 1-2 has no skill to hint at.
      {"NEXT", {"ResultPanel/NextLevel", "ResultPanel/Home"}, false, heroesAndCalendar},
      {"HEROES", {"ResultPanel/Heroes"}, false, FirstPlayFrom(Index("Tabbar/Heroes"))},
      {"NEXT, then quit in 1-2", {"ResultPanel/NextLevel"}, true, FirstPlayFrom(Index("Tabbar/Heroes"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempFolder save;
    Game game(save);
    game.EnterLobby();
    game.Play(join(upToTheFirstWin, c.before));
    if (c.restartIn12) {
      ASSERT_TRUE(game.RunUntil(Battling, 20));
      game.RunSeconds(5);
      game.Restart();
    } else {
      ASSERT_TRUE(game.RunUntil(InLobby, 20));
      game.RunSeconds(2);
    }
    ExpectShown(TutorialKeys::HEROES_TAB);
    game.Play(c.after);
    ExpectTutorialDone();
    if (HasFailure()) return;
  }
}
