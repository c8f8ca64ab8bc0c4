#include "game/scenes/CrowdBattle.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/Resources.h"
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

namespace Tavrin::GamePlay {

CrowdBattle::CrowdBattle(engine::Engine& engine, int enemies, int shots, int enemyHp)
    : enemies_(enemies), shots_(shots), enemyHp_(enemyHp) {
  engine::Random::SeedAll(3);
  BattleHooks::Get() = BattleHooks{};
  const Data::GameTables& tables = Data::TablesRepository::Shared().tables();
  auto* data = engine::CreateGameObject("DataManager")->AddComponent<DataManager>();
  data->charBaseData = &tables.heroes;
  for (int hero = 1; hero <= 4; ++hero) {
    data->userHeroes.heroes.emplace_back(hero);
    data->userHeroSlots.SetSlot(hero - 1, hero);
  }
  // A player past the skill hint, whose slow motion would hold the battle back.
  data->userTutData.items.push_back({std::string(SkillButtonBar::SKILL_HINT_KEY)});
  RegisterGamePlayScene(engine.scenes());
  engine.scenes().LoadScene(std::string(GAMEPLAY_SCENE));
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
  // The player's shots under a name of their own, with room for the whole stream: the scene
  // keeps only 20 tap shots, reusing the oldest beyond that.
  shot_ = *engine::Resources::Get().LoadPrefab(ProjectilePaths::TAP_SHOT);
  shot_.name = "CrowdBattleShot";
  shotDamage_.dmg = 1;
}

bool CrowdBattle::Playing() const { return manager->State == GameState::PLAYING; }

void CrowdBattle::Fill() {
  manager->commonVFXPool->Register(shot_, shots_, shots_);
  while (manager->commonVFXPool->LiveCount(shot_.name) < shots_) TopUp();
}

void CrowdBattle::TopUp() {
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
    if (auto* shot = object->GetComponent<ProjectileController>())
      shot->Shoot(random.Range(2.0f, 4.0f), Data::Side::KINGDOM, shotDamage_, "VFX");
  }
}

namespace {

/// Fills the field once the battle plays and keeps it full every frame after.
class CrowdKeeper : public engine::Component {
 public:
  explicit CrowdKeeper(std::unique_ptr<CrowdBattle> crowd) : crowd_(std::move(crowd)) {}

  void Update() override {
    if (!filled_) {
      if (!crowd_->Playing()) return;
      crowd_->Fill();
      filled_ = true;
    }
    crowd_->TopUp();
  }

 private:
  std::unique_ptr<CrowdBattle> crowd_;
  bool filled_ = false;
};

}  // namespace

void StartCrowdBattle(engine::Engine& engine, int enemies) {
  auto crowd = std::make_unique<CrowdBattle>(engine, enemies, CrowdBattle::kShots);
  engine::CreateGameObject("CrowdBattle")->AddComponent<CrowdKeeper>(std::move(crowd));
}

}  // namespace Tavrin::GamePlay
