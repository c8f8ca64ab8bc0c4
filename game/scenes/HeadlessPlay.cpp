/*
 * Plays battles without a window, in fixed steps of game time, and reports how they ended. A
 * HeadlessSession copies the save, silences the hooks that lead out of the battle, loads the
 * player's records and then plays levels on the real battle scene. Setup failures are kept as a
 * text that Play turns into an error result, so callers get a result in each case. Global state is
 * borrowed for the session, so the order in which its parts are made and destroyed matters.
 */
#include "game/scenes/HeadlessPlay.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <charconv>
#include <memory>
#include <ostream>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"
#include "engine/platform/StdCompat.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Random.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/wall/BaseWallController.h"
#include "game/content/ContentHooks.h"
#include "game/content/ContentSettings.h"
#include "game/content/WorldLoader.h"
#include "game/data/DataManager.h"
#include "game/data/tables/TablesRepository.h"
#include "game/scenes/GamePlayScene.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"

namespace Tavrin::GamePlay {
namespace {

namespace fs = std::filesystem;

constexpr float kFrameStep = 1.0f / 60.0f;
// At 60 frames a second this is 10 seconds of game time.
constexpr int kLoadFrames = 600;
constexpr int kCoinLandingFrames = 90;  // coins still flying when the last enemy falls

/// The run plays on a copy of the chosen save in a folder of its own, so a
/// balancing run never changes a player's or designer's progress.
class SaveCopy {
 public:
  explicit SaveCopy(const fs::path& from) {
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and afterwards pattern
    // holds the path of the new folder.
    std::string pattern = (fs::temp_directory_path() / "tavrin-play-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      error_ = "cannot make a folder for the copy of the save";
      return;
    }
    folder_ = pattern;
    std::error_code ec;
    if (!from.empty()) {
      // Like every other command, a data folder that does not exist yet is made (for a new player).
      fs::create_directories(from, ec);
      if (!fs::is_directory(from, ec)) {
        error_ = fmt::format("--data-dir {0} is not a folder and cannot be made", from.string());
        return;
      }
      // SQLite may keep the latest commits in the -wal file beside the database, so copying the
      // main file alone could lose recent progress. Files that do not exist are skipped, which
      // leaves a new player with an empty folder.
      for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path file = from / (std::string(engine::SaveStore::FILE_NAME) + suffix);
        if (fs::exists(file, ec)) fs::copy_file(file, folder_ / file.filename(), ec);
      }
    }
    // Must happen before anything opens the shared store, or the run would not use the copy.
    engine::SaveStore::SetDataFolder(folder_);
  }
  ~SaveCopy() {
    // The store is closed first, so its files are no longer open when the folder is removed.
    engine::SaveStore::CloseShared();
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
  }
  SaveCopy(const SaveCopy&) = delete;
  SaveCopy& operator=(const SaveCopy&) = delete;

  const std::string& error() const { return error_; }

 private:
  fs::path folder_;
  std::string error_;
};

/// Screens the run never shows: leaving the battle or asking the player does nothing.
class QuietHooks {
 public:
  // Keeps the whole table and replaces four entries; the others go on working as they were set.
  // The destructor puts the saved table back.
  QuietHooks() : saved_(BattleHooks::Get()) {
    BattleHooks& hooks = BattleHooks::Get();
    hooks.goGamePlay = [](TabType) {};
    hooks.goLobby = [](TabType) {};
    hooks.showConfirmPopup = [](std::string, std::string, std::string, std::function<void()>, std::function<void()>) {};
    hooks.logChapterLevel = [](int, int, LevelEventType, int, std::string_view) {};
  }
  ~QuietHooks() { BattleHooks::Get() = saved_; }
  QuietHooks(const QuietHooks&) = delete;
  QuietHooks& operator=(const QuietHooks&) = delete;

 private:
  BattleHooks saved_;
};

/// The content the player's own game would play: the remote values cached in the
/// save, and the set downloaded into the player's data folder (not the copy's).
class PlayersContent {
 public:
  // The settings are saved before the root is changed, so the destructor can restore them. An
  // empty dataDir leaves the root as it is.
  explicit PlayersContent(const fs::path& dataDir) : saved_(Content::ContentSettings::Get()) {
    if (!dataDir.empty()) Content::ContentSettings::Get().persistentRoot = dataDir;
    Services::RemoteConfigManager::remoteData = Services::RemoteData::Load();
  }
  ~PlayersContent() { Content::ContentSettings::Get() = saved_; }
  PlayersContent(const PlayersContent&) = delete;
  PlayersContent& operator=(const PlayersContent&) = delete;

 private:
  Content::ContentSettings saved_;
};

// ToLine recognises a failure by the "error" at the start, so the prefix has to stay.
HeadlessPlayResult Error(std::string why) {
  HeadlessPlayResult r;
  r.result = "error: " + std::move(why);
  return r;
}

// Sets the table pointers before the load starts, then runs frames until the records are in.
// Returns null if they are not there after kLoadFrames.
DataManager* LoadPlayerData(engine::HeadlessApp& app) {
  const Data::GameTables& tables = Data::TablesRepository::Shared().tables();
  auto* data = engine::CreateGameObject("DataManager")->AddComponent<DataManager>();
  data->charBaseData = &tables.heroes;
  data->shopBaseData = &tables.shop;
  data->equipmentBaseData = &tables.equipment;
  data->expBaseData = &tables.playerLevels;
  data->LoadAllUserData();
  app.RunUntil([data] { return data->isLoadedData; }, kLoadFrames);
  return data->isLoadedData ? data : nullptr;
}

HeadlessPlayResult Report(const GameplayManager& manager, const char* result) {
  HeadlessPlayResult r;
  r.result = result;
  // If the wall is gone, the stars and the wall's health keep the defaults of the result.
  if (const BaseWallController* wall = manager.baseWall.Get()) {
    r.stars = wall->GetStarFromHP();
    r.wallHp = wall->curHP;
    r.wallMaxHp = wall->maxHP;
  }
  r.waveCount = static_cast<int>(manager.chapterLevel.waves.size());
  // The counter is capped at the number of waves: a counter of 6 in a level of 5 waves is reported
  // as 5/5.
  r.wavesReached = std::min(manager.curSpawnWave, r.waveCount);
  r.enemiesKilled = manager.stats.enemiesKilled;
  r.coinsPickedUp = manager.stats.coinsPickedUp;
  r.battleSeconds = manager.stats.battleSeconds;
  return r;
}

}  // namespace

// An error is returned as it stands; other results read like "victory stars=3 wall=80/100
// waves=5/5 killed=42 coins=17 time=63.2s".
std::string HeadlessPlayResult::ToLine() const {
  if (result.rfind("error", 0) == 0) return result;
  return fmt::format("{0} stars={1} wall={2}/{3} waves={4}/{5} killed={6} coins={7} time={8:.1f}s", result, stars,
                     wallHp, wallMaxHp, wavesReached, waveCount, enemiesKilled, coinsPickedUp, battleSeconds);
}

// The order of the members is a rule. The save copy comes first, because the content's constructor
// reads the remote values from it. Destruction runs in reverse, so the content settings are
// restored, the app ends and the hooks return before the copy is closed and deleted.
struct HeadlessSession::Parts {
  explicit Parts(const HeadlessPlayOptions& options)
      : save(options.dataDir), app(kFrameStep), content(options.dataDir) {}
  SaveCopy save;
  QuietHooks quiet;
  engine::HeadlessApp app;
  PlayersContent content;
  DataManager* data = nullptr;
  bool sceneRegistered = false;
};

HeadlessSession::HeadlessSession(const HeadlessPlayOptions& options) : parts_(std::make_unique<Parts>(options)) {
  if (!parts_->save.error().empty()) {
    error_ = parts_->save.error();
    return;
  }
  // Seeded before the records load and the battle is built, so random draws in both follow the
  // seed.
  if (options.seed) engine::Random::SeedAll(*options.seed);
  if (!options.contentDir.empty() && !Content::UseContentFolder(options.contentDir)) {
    error_ = fmt::format("--content {0} holds no content set", options.contentDir.string());
    return;
  }
  Content::InstallContentHooks();
  parts_->data = LoadPlayerData(parts_->app);
  if (!parts_->data) error_ = "the player's records did not load";
}

// Defined here because the unique_ptr needs the complete Parts to delete it.
HeadlessSession::~HeadlessSession() = default;

engine::HeadlessApp& HeadlessSession::app() { return parts_->app; }
// Valid only when error() is empty: after a failed setup there is no data object behind the
// pointer.
DataManager& HeadlessSession::data() { return *parts_->data; }

HeadlessPlayResult HeadlessSession::Play(int chapter, int level, double maxGameSeconds,
                                         const std::function<void(GameplayManager&)>& eachFrame) {
  if (!error_.empty()) return Error(error_);
  engine::HeadlessApp& app = parts_->app;
  DataManager* data = parts_->data;
  data->SetCurrentPlay(chapter, level);
  try {
    // Called just for its exception, so a level that does not exist is reported before any scene
    // is loaded.
    data->GetCurZoneLevel(false);
  } catch (const std::exception& e) {
    return Error(fmt::format("no level {0}-{1} to play: {2}", chapter, level, e.what()));
  }

  // A session can play several levels. The scene is registered once, and each LoadScene builds a
  // new battle.
  if (!parts_->sceneRegistered) RegisterGamePlayScene(app.engine().scenes());
  parts_->sceneRegistered = true;
  // The app's clock runs on from one play to the next, so the start is kept to measure this
  // battle's own waiting time.
  const double startedAt = app.engine().time().time;
  app.engine().scenes().LoadScene(std::string(GAMEPLAY_SCENE));
  GameplayManager* manager = GameplayManager::Current();
  if (!manager) return Error("the battle scene did not build");
  // The Ref tests false once the manager is destroyed, so the loop ends instead of using a dead
  // pointer.
  const engine::Ref<GameplayManager> battle = manager;
  auto finished = [&] { return !battle || battle->State == GameState::SHOWING_RESULT_SUCCESS; };
  // A battle that stops its clock (a paused game) is cut off after this many frames.
  const double frameCap = (maxGameSeconds + 120) * 10 / kFrameStep;
  for (double frames = 0; !finished() && frames < frameCap &&
                          (battle->State != GameState::PLAYING || battle->stats.battleSeconds < maxGameSeconds);
       ++frames) {
    if (eachFrame && battle->State == GameState::PLAYING) eachFrame(*battle);
    app.RunFrames(1);
    // A battle that never begins (no level, no scene) is not waited on for ever.
    if (battle && battle->State == GameState::PREPARING && app.engine().time().time - startedAt > 60) break;
  }
  if (!battle) return Error("the battle scene went away");
  if (battle->State == GameState::PREPARING) return Error("the battle never started");
  // Tested before the timeout, so a lost battle is not reported as one that ran out of time.
  if (battle->IsDefeated()) return Report(*battle, "defeat");
  if (!finished()) return Report(*battle, "timeout");
  // Another 1.5 seconds of play, so that coins still in the air are counted in the report.
  app.RunFrames(kCoinLandingFrames);
  return Report(*battle, "victory");
}

HeadlessPlayResult PlayLevelHeadless(const HeadlessPlayOptions& options) {
  HeadlessSession session(options);
  return session.Play(options.chapter, options.level, options.maxGameSeconds, nullptr);
}

// Copies the sizes out while the session lives, since the chapters belong to its data. On failure
// the list is empty and error holds the reason.
std::vector<ChapterSize> ListLevels(const HeadlessPlayOptions& options, std::string& error) {
  HeadlessSession session(options);
  error = session.error();
  std::vector<ChapterSize> chapters;
  if (!error.empty()) return chapters;
  for (const Content::Chapter& chapter : session.data().chapters)
    chapters.push_back({chapter.basic.id, static_cast<int>(chapter.levels.size())});
  return chapters;
}

int RunHeadlessPlay(const HeadlessPlayOptions& options, std::ostream& out) {
  const HeadlessPlayResult r = PlayLevelHeadless(options);
  out << r.ToLine() << '\n';
  // Exit codes for scripts: 0 for a victory, 1 for a defeat, 2 for a timeout or an error.
  if (r.result == "victory") return 0;
  if (r.result == "defeat") return 1;
  return 2;
}

// Splits at the first dash and wants a whole positive number on each side. "3-12" gives 3 and 12;
// "3-", "0-1" and "1-2-3" are refused, the last because its second part "2-3" is not read to its
// end. After a refusal chapter may already be changed, so use the values only when the result is
// true.
bool ParsePlayTarget(std::string_view text, int& chapter, int& level) {
  const auto dash = text.find('-');
  if (dash == std::string_view::npos) return false;
  const auto number = [](std::string_view part, int& out) {
    const auto [end, ec] = engine::FromChars(part.data(), part.data() + part.size(), out);
    return ec == std::errc{} && end == part.data() + part.size() && out > 0;
  };
  return number(text.substr(0, dash), chapter) && number(text.substr(dash + 1), level);
}

}  // namespace Tavrin::GamePlay
