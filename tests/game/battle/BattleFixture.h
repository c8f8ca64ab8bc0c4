#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Random.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/enemies/EnemyActionController.h"
#include "game/battle/hud/GamePlayUIManager.h"
#include "game/battle/wall/BaseWallController.h"
#include "game/data/DataManager.h"
#include "game/data/tables/TablesRepository.h"
#include "game/scenes/GamePlayScene.h"
#include "tests/support/TempFolder.h"

namespace battletest {

using namespace Tavrin::GamePlay;
namespace Data = Tavrin::Data;

/// A wave of `ids` (one entry each, on row 0 from column 0), `nextWave` seconds to the next.
inline EnemyWave Wave(std::vector<int> ids, float nextWave = 20, float hpScale = 1, float dmgScale = 1) {
  EnemyWave wave;
  wave.normalConfig.nextWave = nextWave;
  wave.normalConfig.hpScale = hpScale;
  wave.normalConfig.dmgScale = dmgScale;
  for (std::size_t i = 0; i < ids.size(); ++i)
    wave.enemies.emplace_back(ids[i], 0, static_cast<int>(i % 5), ids[i] % 10 == 0);
  return wave;
}

/// A test level (id 1: played as it stands) of chapter 1 with these waves.
inline ChapterLevel Level(std::vector<EnemyWave> waves, int chapter = 1) {
  ChapterLevel level;
  level.id = 1;
  level.chapter = chapter;
  level.level = 1;
  level.waves = std::move(waves);
  for (const EnemyWave& wave : level.waves)
    for (const WaveEnemyInfo& e : wave.enemies) {
      if (e.enemyId < 1) continue;
      auto it = std::find_if(level.usedEnemies.begin(), level.usedEnemies.end(),
                             [&](const ChapterLevel::UsedEnemy& u) { return u.id == e.enemyId; });
      if (it == level.usedEnemies.end())
        level.usedEnemies.push_back({e.enemyId, 1});
      else
        ++it->amount;
    }
  return level;
}

/// The real "GamePlay" scene on a headless engine with a DataManager on a fresh
/// save (no squad unless a test adds one), the shipped tables and a seeded random source.
class BattleTest : public ::testing::Test {
 protected:
  BattleTest() {
    engine::SaveStore::SetDataFolder(folder.path());
    engine::Random::SeedAll(7);
    BattleHooks::Get() = BattleHooks{};
    BattleHooks::Get().logChapterLevel = [this](int chapter, int level, LevelEventType type, int stars,
                                                std::string_view detail) {
      events.push_back(Tavrin::Services::AnalyticsManager::LevelEventName(chapter, level, type) + " " +
                       std::to_string(stars) + " " + std::string(detail));
    };
    GameplayManager::playedTime = 1;
    GameplayManager::justReplay = false;
    const Data::GameTables& tables = Data::TablesRepository::Shared().tables();
    engine::GameObject* holder = engine::CreateGameObject("DataManager");
    data = holder->AddComponent<DataManager>();
    data->charBaseData = &tables.heroes;
    data->userBasicData.curLevel = 1;
    data->userBasicData.coin = 0;
    data->userBasicData.gem = 100;
    // A catalogue of one chapter of three levels, so the battle finds its chapter.
    Tavrin::Content::Chapter chapter;
    chapter.basic.id = 1;
    chapter.basic.bannerName = "Chapter1";
    chapter.levels.resize(3);
    data->chapters = {chapter};
    Tavrin::RegisterGamePlayScene(app.engine().scenes());
  }
  ~BattleTest() override {
    engine::SaveStore::CloseShared();
    BattleHooks::Get() = BattleHooks{};
  }

  using Setup = std::function<void(GameplayManager&)>;

  /// Loads the scene with `level` on it and runs until the first wave marches;
  /// `setup` changes the scene before it starts.
  GameplayManager& Start(const ChapterLevel& level, const Setup& setup = {}) {
    app.engine().scenes().LoadScene(std::string(Tavrin::GAMEPLAY_SCENE));
    return Play(level, setup);
  }
  /// The same on a scene that has just been loaded.
  GameplayManager& Play(const ChapterLevel& level, const Setup& setup = {}) {
    manager = GameplayManager::Current();
    manager->chapterLevel = level;
    if (setup) setup(*manager);
    EXPECT_TRUE(app.RunUntil([&] { return manager->State == GameState::PLAYING; }, 600));
    return *manager;
  }
  static Setup WallBase(int hp) {
    return [hp](GameplayManager& m) { m.baseWall->baseInfo.hp = hp; };
  }

  /// Runs until the current waves have spawned everything they will.
  void RunUntilSpawned(int maxFrames = 600) {
    app.RunFrames(1);
    app.RunUntil([&] { return manager->spawnedLastEnemy || manager->_canCountWaveTime; }, maxFrames);
  }

  /// The squad: these heroes owned at level 1, in slots 0, 1, ...
  void Squad(const std::vector<int>& heroes) {
    data->userHeroes.heroes.clear();
    for (std::size_t i = 0; i < heroes.size(); ++i) {
      data->userHeroes.heroes.emplace_back(heroes[i]);
      data->userHeroSlots.SetSlot(static_cast<int>(i), heroes[i]);
    }
  }

  std::vector<EnemyActionController*> Living() const {
    std::vector<EnemyActionController*> living;
    for (const auto& ref : manager->spawnedEnemies)
      if (EnemyActionController* e = ref.Get(); e && !e->IsDead()) living.push_back(e);
    return living;
  }

  void Kill(EnemyActionController& enemy) { enemy.unitHealth->TakeHit({false, 1000000}); }
  void KillAll() {
    for (EnemyActionController* e : Living()) Kill(*e);
  }

  bool Won() const { return manager->State == GameState::SHOWING_RESULT_SUCCESS && !manager->IsDefeated(); }

  testsupport::TempFolder folder;
  engine::HeadlessApp app;
  DataManager* data = nullptr;
  GameplayManager* manager = nullptr;
  std::vector<std::string> events;
};

}  // namespace battletest
