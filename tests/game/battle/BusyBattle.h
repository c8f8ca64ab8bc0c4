#pragma once
// A battle at full tilt, for measurements (bench/battle.cpp) and the allocation test: the real
// scene with the squad of four, the bow, `enemies` enemies spread over the field (150 fill the
// view; more stretch up beyond it at the same density) and a stream of player shots kept at
// `shots` in flight. Header-only, so the benchmark can share it.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Random.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/enemies/EnemyActionController.h"
#include "game/battle/projectiles/ProjectileController.h"
#include "game/battle/projectiles/ProjectileTemplates.h"
#include "game/battle/skills/SkillButtonBar.h"
#include "game/battle/wall/BaseWallController.h"
#include "game/data/DataManager.h"
#include "game/data/tables/TablesRepository.h"
#include "game/scenes/GamePlayScene.h"
#include "tests/support/TempFolder.h"

namespace battletest {

class BusyBattle {
 public:
  /// `enemyHp` 0 keeps every enemy alive for the whole run.
  BusyBattle(int enemies, int shots, int enemyHp = 0) : enemies_(enemies), shots_(shots), enemyHp_(enemyHp) {
    using namespace Tavrin::GamePlay;
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::SaveStore::SetDataFolder(folder_.path());
    engine::Random::SeedAll(3);
    BattleHooks::Get() = BattleHooks{};
    const Tavrin::Data::GameTables& tables = Tavrin::Data::TablesRepository::Shared().tables();
    auto* data = engine::CreateGameObject("DataManager")->AddComponent<DataManager>();
    data->charBaseData = &tables.heroes;
    for (int hero = 1; hero <= 4; ++hero) {
      data->userHeroes.heroes.emplace_back(hero);
      data->userHeroSlots.SetSlot(hero - 1, hero);
    }
    // A player past the skill hint, whose slow motion would hold the battle back.
    data->userTutData.items.push_back({std::string(SkillButtonBar::SKILL_HINT_KEY)});
    Tavrin::RegisterGamePlayScene(app.engine().scenes());
    app.engine().scenes().LoadScene(std::string(Tavrin::GAMEPLAY_SCENE));
    manager = GameplayManager::Current();
    // An empty first wave with a clock that never runs out: the field is filled by hand.
    ChapterLevel level;
    level.id = 1;
    level.chapter = 1;
    level.level = 1;
    level.usedEnemies = {{1, 5}};
    level.waves.resize(2);
    level.waves[0].normalConfig.nextWave = 1e9f;
    level.waves[1].enemies.emplace_back(1, 0, 0, false);
    manager->chapterLevel = level;
    manager->baseWall->baseInfo.hp = 1000000000;
    // Room for every enemy in one template, all made before play as the scene prepares its pools
    // (the scene's own cap is 150 a kind).
    engine::Pool* pool = engine::PoolManager::Create(GameplayManager::GetEnemyPoolName());
    pool->Register(*engine::Resources::Get().LoadPrefab("Enemies/E1"), enemies + 1, enemies + 1);
    app.RunUntil([&] { return manager->State == GameState::PLAYING; }, 600);
    // The player's shots under a name of their own, with room for the whole stream: the scene
    // keeps only 20 tap shots, reusing the oldest beyond that.
    shot_ = *engine::Resources::Get().LoadPrefab(ProjectilePaths::TAP_SHOT);
    shot_.name = "BusyBattleShot";
    manager->commonVFXPool->Register(shot_, shots, shots);
    shotDamage_.dmg = 1;
    while (manager->commonVFXPool->LiveCount(shot_.name) < shots) TopUp();
  }
  ~BusyBattle() { engine::SaveStore::CloseShared(); }
  BusyBattle(const BusyBattle&) = delete;
  BusyBattle& operator=(const BusyBattle&) = delete;

  /// One frame of the battle.
  void Frame() { app.RunFrames(1); }

  /// Brings the field back to its numbers: fallen enemies return at the top, spent shots fly again.
  void TopUp() {
    using namespace Tavrin::GamePlay;
    std::erase_if(manager->spawnedEnemies, [](const engine::Ref<EnemyActionController>& e) {
      return !e || e->IsDead() || !e->gameObject().activeInHierarchy();
    });
    engine::Random& random = engine::Random::Shared();
    // The crowd keeps one density whatever its size: bigger crowds stretch up beyond the view, so a
    // measurement compares more enemies, not more enemies packed onto one another.
    const float top = kFieldBottom + kFieldHeight * std::max(1.0f, static_cast<float>(enemies_) / kCrowdPerField);
    while (static_cast<int>(manager->spawnedEnemies.size()) < enemies_) {
      const engine::Vec3 at{random.Range(-3.8f, 3.8f), random.Range(kFieldBottom, top), 0};
      engine::GameObject* object = manager->enemyPool->Spawn(*manager->_enemyPrefabs.at(1), at, 0);
      auto* enemy = object->GetComponent<EnemyActionController>();
      enemy->baseInfo.hp = enemyHp_ > 0 ? enemyHp_ : 1000000000;
      enemy->SetScaleInfo(1, 1);
      enemy->ResetWhenSpawned();
      manager->spawnedEnemies.push_back(enemy);
    }
    // A steady stream rather than volleys: a few new shots a frame, from all along the wall.
    engine::Pool* vfx = manager->commonVFXPool.Get();
    const int missing = shots_ - vfx->LiveCount(shot_.name);
    for (int i = 0; i < std::min(missing, kShotsPerFrame); ++i) {
      engine::GameObject* object = vfx->Spawn(shot_, {random.Range(-4.0f, 4.0f), random.Range(-4.5f, -2.0f), 0}, 0);
      object->GetComponent<ProjectileController>()->Shoot(random.Range(2.0f, 4.0f), Tavrin::Data::Side::KINGDOM,
                                                          shotDamage_, "VFX");
    }
  }

  testsupport::TempFolder folder_;
  engine::HeadlessApp app;
  Tavrin::GamePlay::GameplayManager* manager = nullptr;

 private:
  static constexpr int kShotsPerFrame = 2;
  static constexpr float kFieldBottom = -3.0f;
  static constexpr float kFieldHeight = 10.5f;  // from just above the wall to the top of the view
  static constexpr float kCrowdPerField = 150;
  int enemies_, shots_, enemyHp_;
  engine::Prefab shot_;
  Tavrin::Data::DamageInfo shotDamage_;
};

}  // namespace battletest
