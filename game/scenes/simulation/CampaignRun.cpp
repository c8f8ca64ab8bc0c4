#include "game/scenes/simulation/CampaignRun.h"

#include <algorithm>
#include <chrono>

#include "engine/util/Clock.h"
#include "engine/util/Random.h"

#include "game/battle/GameplayManager.h"
#include "game/data/DataManager.h"
#include "game/data/catalogue/Chapter.h"
#include "game/data/tables/UnitBaseInfo.h"
#include "game/scenes/HeadlessPlay.h"
#include "game/scenes/simulation/CasualPlayer.h"

namespace Tavrin::Simulation {
namespace {

using GamePlay::DataManager;

bool HasBoss(const GamePlay::ChapterLevel& level) {
  return std::any_of(level.usedEnemies.begin(), level.usedEnemies.end(),
                     [](const GamePlay::ChapterLevel::UsedEnemy& e) { return Data::EnemyBaseData::IsBoss(e.id); });
}

int SquadPower(DataManager& data) {
  int power = 0;
  for (const Data::HeroSlot& slot : data.userHeroSlots.slots) {
    if (slot.IsEmpty()) continue;
    const Data::UnitDataDetail* hero = data.charBaseData->GetData(slot.heroId);
    const Data::UserHeroBasic* owned = data.GetUserHeroData(slot.heroId);
    if (!hero || !owned) continue;
    power += hero->GetLevelData(owned->level).dmg + data.GetHeroEquipmentDamage(slot.heroId);
  }
  return power;
}

/// The simulated player in its own save: spends, plays, keeps the time.
class Player {
 public:
  explicit Player(const CampaignOptions& options)
      : options_(options), session_(SessionOptions(options)), finger_(session_.app(), options.policy.habits) {
    // The shop's cooldowns read the device clock: it starts at a fixed instant and runs with the game time
    // played, so a run is the same on every day and the free offers come back as often as play allows.
    engine::Clock::SetNow(START);
  }
  ~Player() { engine::Clock::Reset(); }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  const std::string& error() const { return session_.error(); }
  DataManager& data() { return session_.data(); }
  double minutes() const { return minutes_; }

  Purchases Spend() { return Simulation::Spend(data(), options_.policy); }

  /// Every visit to a level draws from a stream of its own (the seed, the level, the visit), so a change to one
  /// level's content moves the chances of the later ones only through what the player holds, and a designer
  /// sees the effect of the change rather than a reshuffle of every later battle.
  void Reseed(int chapter, int level, int visit) {
    std::uint64_t h = options_.seed;
    for (const std::uint64_t part : {std::uint64_t(chapter), std::uint64_t(level), std::uint64_t(visit)})
      h = (h ^ part) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL;
    engine::Random::Shared().Seed(h);
  }

  GamePlay::HeadlessPlayResult Play(int chapter, int level) {
    const GamePlay::HeadlessPlayResult r = session_.Play(
        chapter, level, options_.maxBattleSeconds, [this](GamePlay::GameplayManager& battle) { finger_.Act(battle); });
    finger_.Lift();
    minutes_ += r.battleSeconds / 60;
    engine::Clock::SetNow(START + std::chrono::duration_cast<engine::Clock::TimePoint::duration>(
                                      std::chrono::duration<double, std::ratio<60>>(minutes_)));
    return r;
  }

 private:
  static GamePlay::HeadlessPlayOptions SessionOptions(const CampaignOptions& options) {
    GamePlay::HeadlessPlayOptions o;
    o.seed = options.seed;
    o.contentDir = options.contentDir;
    return o;
  }

  static constexpr engine::Clock::TimePoint START{std::chrono::hours(24 * 20454)};  // 2026-01-01 00:00 UTC

  const CampaignOptions& options_;
  GamePlay::HeadlessSession session_;
  CasualPlayer finger_;
  double minutes_ = 0;
};

}  // namespace

CampaignRun PlayCampaign(const CampaignOptions& options, const std::function<void(const LevelRecord&)>& progress) {
  CampaignRun run;
  Player player(options);
  if (!player.error().empty()) {
    run.error = player.error();
    return run;
  }
  // The catalogue is copied: playing reloads nothing, but the run must not hold into the player's records.
  const std::vector<Content::Chapter> chapters = player.data().chapters;
  const LevelRecord* previous = nullptr;
  for (const Content::Chapter& chapter : chapters) {
    if (options.lastChapter > 0 && chapter.basic.id > options.lastChapter) break;
    for (const GamePlay::ChapterLevel& level : chapter.levels) {
      LevelRecord rec;
      rec.chapter = chapter.basic.id;
      rec.level = level.level;
      rec.boss = HasBoss(level);
      int lossesInARow = 0;
      int visits = 0;
      while (!rec.won && rec.attempts < options.attemptCap) {
        player.Reseed(rec.chapter, rec.level, ++visits);
        const Purchases bought = player.Spend();
        rec.coinsSpent += bought.coinsSpent;
        rec.gemsSpent += bought.gemsSpent;
        rec.squadPower = SquadPower(player.data());
        rec.playerLevel = player.data().userBasicData.curLevel;
        ++rec.attempts;
        const GamePlay::HeadlessPlayResult r = player.Play(rec.chapter, rec.level);
        if (r.result.rfind("error", 0) == 0) {
          run.error = r.result;
          return run;
        }
        rec.won = r.result == "victory";
        rec.stars = r.stars;
        rec.wallPercent = r.wallMaxHp > 0 ? r.wallHp * 100 / r.wallMaxHp : 0;
        if (rec.won || !previous || ++lossesInARow < options.policy.replayAfterLosses) continue;
        // Stuck: a round on the level before, for its coins, then back.
        lossesInARow = 0;
        player.Reseed(rec.chapter, rec.level, ++visits);
        const Purchases more = player.Spend();
        rec.coinsSpent += more.coinsSpent;
        rec.gemsSpent += more.gemsSpent;
        const GamePlay::HeadlessPlayResult replay = player.Play(previous->chapter, previous->level);
        if (replay.result.rfind("error", 0) == 0) {
          run.error = replay.result;
          return run;
        }
      }
      rec.coinsHeld = player.data().GetCoin();
      rec.gemsHeld = player.data().GetGem();
      rec.minutes = player.minutes();
      run.levels.push_back(rec);
      previous = &run.levels.back();
      if (progress) progress(rec);
      if (!rec.won) return run;
    }
  }
  return run;
}

}  // namespace Tavrin::Simulation
