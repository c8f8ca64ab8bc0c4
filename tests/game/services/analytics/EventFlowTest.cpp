// Every analytics event as the player's own taps send it: the real game from a
// fresh save, driven by taps on controls by name, the events read back from the
// queue in the save database (the collector cannot be reached, so they stay).
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/app/InputScript.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/DurableQueue.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Random.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/GameplayManager.h"
#include "game/data/DataManager.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/scenes/GameStart.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/QueuedAnalytics.h"
#include "game/ui/UIManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHttpServer.h"

namespace {

using Tavrin::GamePlay::DataManager;
using Tavrin::GamePlay::GameplayManager;
using Tavrin::Services::AnalyticsManager;
using Tavrin::Services::QueuedAnalytics;

/// One thing the player does: tap the control whose path ends with `tap`, type
/// `text` into the field being edited, play a few `lines` of pointer script,
/// `act` on the running game, or quit and start again; then let `wait` seconds pass.
struct Step {
  std::string tap;
  double wait = 1.5;
  std::string text;
  std::function<void()> act;
  bool restart = false;
  std::string lines;
};

Step Tap(std::string path, double wait = 1.5) { return {std::move(path), wait, {}, {}}; }
Step Type(std::string text) { return {{}, 0.5, std::move(text), {}}; }
Step Do(std::function<void()> act, double wait = 1.5) { return {{}, wait, {}, std::move(act)}; }
const Step RESTART{{}, 0, {}, {}, true};
/// A finger pulled up the screen from `fromY` to `toY` (pixels from the top) in ten frames.
Step DragUp(float fromY, float toY) {
  std::string lines = fmt::format("1 540 {0} press\n", fromY);
  for (int frame = 2; frame <= 10; ++frame)
    lines += fmt::format("{0} 540 {1} move\n", frame, fromY + (toY - fromY) * static_cast<float>(frame - 1) / 9);
  lines += fmt::format("11 540 {0} release\n", toY);
  return {{}, 1.5, {}, {}, false, lines};
}

bool InLobby() {
  return Tavrin::UI::Lobby::LobbyUIManager::Current() && !Tavrin::UI::UIManager::Instance()->isLoadingScene;
}

/// The game as a player starts it, on its own data folder, with its analytics
/// queued for a collector that never answers.
class Game {
 public:
  explicit Game(const testsupport::TempFolder& folder) : folder_(folder) { Start(); }
  ~Game() { Stop(); }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// Waits for the splash's prompt, taps it and waits for the lobby to be in.
  void EnterLobby() {
    app_->RunSeconds(5);
    Run(Tap("FullScreenButton", 0));
    EXPECT_TRUE(RunUntil([] { return InLobby(); }, 10));
    app_->RunSeconds(1);
  }
  void Run(const Step& step) {
    if (step.restart) Restart();
    if (step.act) step.act();
    if (!step.text.empty()) Script(fmt::format("1 text {0}", step.text));
    if (!step.tap.empty()) Script(fmt::format("1 tap {0}", step.tap));
    if (!step.lines.empty()) Play(step.lines);
    app_->RunSeconds(step.wait);
  }
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    return app_->RunUntil(done, static_cast<int>(seconds * 60));
  }

  /// The queued events as "name|param=value|..." (parameters by name); the
  /// clock's values are checked for their form and shown as <day> and <time>.
  std::vector<std::string> Queued() const {
    engine::DurableQueue queue(Database(), QueuedAnalytics::TABLE, QueuedAnalytics::CAPACITY);
    std::vector<std::string> lines;
    for (const engine::DurableQueue::Entry& entry : queue.Front(QueuedAnalytics::CAPACITY)) {
      const nlohmann::json event = nlohmann::json::parse(entry.body);
      std::string line = event.at("event").get<std::string>();
      for (const auto& [name, value] : event.at("params").items()) {
        std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        if (name == "date" && std::regex_match(text, DAY)) text = "<day>";
        if (name == "time" && std::regex_match(text, TIME)) text = "<time>";
        line += "|" + name + "=" + text;
      }
      lines.push_back(std::move(line));
    }
    return lines;
  }

 private:
  std::filesystem::path Database() const { return folder_.path() / engine::SaveStore::FILE_NAME; }

  /// Quits and starts again on the same save, up to the lobby.
  void Restart() {
    Stop();
    Start();
    EnterLobby();
  }
  void Start() {
    engine::SaveStore::SetDataFolder(folder_.path());
    engine::Random::SeedAll(3);
    // As in the game, the queue's uploader starts with the engine running, whose frames drive it;
    // the engine goes first at the end, with a try under way or not.
    app_ = std::make_unique<engine::HeadlessApp>();
    Tavrin::Services::Analytics::SetCurrent(std::make_unique<QueuedAnalytics>(
        Database(), Tavrin::Services::EventUploader::Options{
                        fmt::format("http://127.0.0.1:{0}/collect", testsupport::TestHttpServer::ClosedPort())}));
    Tavrin::RegisterScenesAndStart(app_->engine());
    ASSERT_TRUE(RunUntil([] { return DataManager::Current() && DataManager::Current()->isLoadedData; }, 10));
  }
  void Stop() {
    app_.reset();
    Tavrin::Services::Analytics::SetCurrent(nullptr);
    engine::SaveStore::CloseShared();
  }
  /// One line of an input script; a control that is not there to be tapped yet
  /// (a screen still opening) is tried again for up to ten seconds.
  void Script(const std::string& line) {
    for (int attempt = 0;; ++attempt) {
      engine::InputScript script = engine::InputScript::Parse(line, "step");
      const auto failure = script.Apply(1, app_->engine().input());
      if (!failure) {
        app_->RunFrames(1);
        script.Apply(2, app_->engine().input());
        app_->RunFrames(1);
        return;
      }
      if (attempt == 40) return ADD_FAILURE() << *failure;
      app_->RunFrames(15);
    }
  }

  void Play(const std::string& lines) {
    engine::InputScript script = engine::InputScript::Parse(lines, "drag");
    for (std::uint64_t frame = 1; frame <= script.events().back().frame; ++frame) {
      script.Apply(frame, app_->engine().input());
      app_->RunFrames(1);
    }
  }

  inline static const std::regex DAY{R"(\d{4}-\d{2}-\d{2})"};
  inline static const std::regex TIME{R"(\d{4}-\d{2}-\d{2} \d{1,2}:\d{2}:\d{2} [AP]M [+-]\d{2})"};
  const testsupport::TempFolder& folder_;
  std::unique_ptr<engine::HeadlessApp> app_;
};

class EventFlowTest : public ::testing::Test {
 protected:
  // The flows lose battles on purpose, which only a development build allows; a release build runs them too.
  EventFlowTest() {
    AnalyticsManager::isDebugBuild = false;
    Tavrin::GamePlay::BattleHooks::Get().developmentBuild = true;
  }
  ~EventFlowTest() override {
#ifdef NDEBUG
    Tavrin::GamePlay::BattleHooks::Get().developmentBuild = false;
    AnalyticsManager::isDebugBuild = false;
#else
    AnalyticsManager::isDebugBuild = true;
#endif
  }
  engine::LogCapture log;
};

}  // namespace

TEST_F(EventFlowTest, EachFlowQueuesItsEventsWithTheirNamesAndParameters) {
  using Prepare = std::function<void(DataManager&)>;
  struct Case {
    const char* flow;
    Prepare prepare;  // on the loaded save, before the lobby opens
    std::vector<Step> steps;
    std::vector<std::string> events;  // after the launch's own
  };
  const Prepare tutorialDone = [](DataManager& dm) { dm.userTutData.SetAllTutorialDone("STEP_DAILY_REWARD"); };
  const Prepare rich = [tutorialDone](DataManager& dm) {
    tutorialDone(dm);
    dm.userBasicData.coin = 50000;
    dm.userBasicData.gem = 500;
    dm.userBasicData.spinTicket = 1;
    dm.userBasicData.curLevel = 5;
  };
  const auto battle = [](void (GameplayManager::*force)()) {
    return Do([force] { (GameplayManager::Current()->*force)(); }, 2);
  };
  const Step untilPlaying = Do([] {}, 6);
  // A player past the tutorial finds the calendar open on a new day: claim it, take the prize, close it.
  const std::vector<Step> calendar = {Tap("DailyClaim"), Tap("Claim"), Tap("DailyClose")};
  const auto afterCalendar = [&calendar](std::vector<Step> steps) {
    steps.insert(steps.begin(), calendar.begin(), calendar.end());
    return steps;
  };
  const std::string claimed = "daily_login_claimed|day=1|reward=coins500";
  // The player's parameters, in the queue's order (by name): the squad, then the level, then the name.
  const auto player = [](std::string squad, int level, std::string name, std::string between = "") {
    return "|heroformation=" + squad + between + "|userlevel=" + std::to_string(level) + "|username=" + name;
  };
  const std::string noSquad = "1_-1_?,2_-1_?,3_-1_?,4_-1_?";
  const std::string kestrel = player(noSquad, 5, "Kestrel");
  const auto advert = [](std::string from, std::string stage, int count) {
    return std::vector<std::string>{fmt::format("ad_videoreward_{0}", count), "ad_videoreward|from=" + from,
                                    fmt::format("ad_videoreward_show_{0}", count), "ad_videoreward_show|from=" + from,
                                    stage};
  };
  const auto join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const std::string loaded = "ad_videoreward_load|from=";  // the next advert is asked for once one is watched

  const std::vector<Case> cases = {
      {"the launch and the calendar", tutorialDone, calendar, {claimed}},
      // A player on the calendar's step: both tutorial levels won, the first hero recruited and placed, and
      // every step before it recorded (a start finds a step whose goal is not met not done).
      {"the tutorial's last step",
       [](DataManager& dm) {
         for (int level : {1, 2})
           if (Tavrin::Data::UserChapter* played = dm.userChapters.GetChapter(1, level))
             *played = {1, level, 3};
           else
             dm.userChapters.Add({1, level, 3}, false);
         dm.userChapters.Save();
         dm.userHeroes.AddNewHero(1);
         dm.userHeroSlots.SetSlot(0, 1);
         for (const char* key : {"STEP_WELCOME", "STEP_PLAY_1_1", "STEP_HEROES_TAB", "STEP_SELECT_HERO",
                                 "STEP_RECRUIT_HERO", "STEP_ADD_TO_SQUAD", "STEP_HOME_TAB", "STEP_PLAY_1_2"})
           dm.userTutData.SaveToturial(key, engine::Clock::Now(), false);
       },
       {Tap("Buttons/Daily"), Tap("DailyClaim"), Tap("Claim")},
       {"tutorial_flow_completed", claimed}},
      {"a won level, its reward doubled by an advert", rich,
       afterCalendar({Tap("Level1/Play"), untilPlaying, battle(&GameplayManager::ForceWin), Tap("DoubleReward", 8)}),
       join({{claimed, "level_1_1_start" + kestrel,
              "level_1_1_complete" + player(noSquad, 5, "Kestrel", "|levelstar=3")},
             advert("doublereward", "ad_videoreward_success|from=doublereward", 1),
             {loaded}})},
      {"a lost level, revived for gems, then by an advert, then replayed", rich,
       afterCalendar({Tap("Level1/Play"), untilPlaying, battle(&GameplayManager::ForceGameOver), Tap("GemRevive", 9),
                      battle(&GameplayManager::ForceGameOver), Tap("AdsRevive", 14),
                      battle(&GameplayManager::ForceGameOver), Tap("Replay"), untilPlaying}),
       join({{claimed, "level_1_1_start" + kestrel, "level_1_1_fail" + kestrel + "|wavefail=Wave 1/3",
              "level_1_1_gemrevive" + kestrel, "level_1_1_fail" + kestrel + "|wavefail=Wave 1/3"},
             advert("revive", "level_1_1_adsrevive" + kestrel, 1),
             {"ad_videoreward_success|from=revive", loaded, "level_1_1_fail" + kestrel + "|wavefail=Wave 2/3",
              "level_1_1_replaygameover" + kestrel, "level_1_1_replay" + kestrel}})},
      {"a new name, a hero recruited, placed and upgraded, a weapon upgraded, then a new start",
       [rich](DataManager& dm) {
         rich(dm);
         dm.userEquipments.AddEquipment(1, Tavrin::Data::EquipmentType::WEAPON, Tavrin::Data::Rarity::COMMON, true,
                                        *dm.equipmentBaseData);
       },
       afterCalendar({Tap("UserLevelBar"), Type("Rowan"), Tap("PopupEnterName/Content/OK"), Tap("Tabbar/Heroes"),
                      Tap("HeroCell_1"), Tap("HeroList/Buy"), Tap("HeroList/AddToSquad"), Tap("Tabbar/Heroes"),
                      Tap("HeroList/Upgrade"), Tap("TabWeapons"), Tap("Weapon_0"),
                      Tap("ItemDetailPopup/Content/Upgrade"), RESTART, Tap("Level1/Play"), untilPlaying}),
       {claimed, "changed_hero_formation" + player("1_1_1,2_-1_?,3_-1_?,4_-1_?", 5, "Rowan"),
        "upgrade_hero_success|current_gem=500|current_gold=50430|current_level=2|current_material=0|id=1"
        "|reason=success|required_gem=0|required_gold=70|required_material=0",
        "upgrade_weapon_success|current_gem=500|current_gold=50330|current_level=1|current_material=9|id=1"
        "|reason=success|required_gem=0|required_gold=100|required_material=1",
        "open_2_times_by_day", "open_2_times", "level_1_1_start" + player("1_1_2,2_-1_?,3_-1_?,4_-1_?", 5, "Rowan")}},
      {"a chest, then free coins, each for an advert", tutorialDone,
       afterCalendar({Tap("Tabbar/Shop"), Tap("Chest_golden_chest/BtnFree", 8), Tap("OpenChestPanel/Content/BtnClose"),
                      DragUp(1400, 800), Tap("FreeCoins/BtnFree", 8)}),
       join({{claimed},
             advert("golden_chest", "ad_videoreward_success|from=golden_chest", 1),
             {loaded},
             advert("shopfreecoin", "ad_videoreward_success|from=shopfreecoin", 2),
             {loaded}})},
      {"a wheel spin for a ticket, then one for an advert", rich,
       afterCalendar({Tap("Buttons/Spin"), Tap("SpinTicket", 8), Tap("Claim"), Tap("SpinAds", 16)}),
       join({{claimed, "lucky_spin_start|reward=|spin_with=gem|time=<time>",
              "lucky_spin_completed|reward=gold_key|spin_with=gem|time=<time>"},
             advert("luckyspin", "lucky_spin_start|reward=|spin_with=ads|time=<time>", 1),
             {"ad_videoreward_success|from=luckyspin", loaded,
              "lucky_spin_completed|reward=gold_key|spin_with=ads|time=<time>"}})},
  };
  const std::vector<std::string> launch = {"open_1_times_by_day", "open_1_times", "acquire_date|date=<day>"};

  for (const Case& c : cases) {
    SCOPED_TRACE(c.flow);
    testsupport::TempFolder folder;
    Game game(folder);
    DataManager& dm = *DataManager::Current();
    dm.userBasicData.name = "Kestrel";
    c.prepare(dm);
    dm.userTutData.Save();
    dm.userBasicData.Save();
    game.EnterLobby();
    for (const Step& step : c.steps) game.Run(step);
    std::vector<std::string> expected = launch;
    expected.insert(expected.end(), c.events.begin(), c.events.end());
    EXPECT_EQ(game.Queued(), expected);
  }
}
