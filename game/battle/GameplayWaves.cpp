// GameplayManager: the wave clock, the wave spawner, deaths and the target rule.
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/GameplayPrefabs.h"
#include "game/battle/enemies/EnemyActionController.h"
#include "game/battle/hud/BossHPBar.h"
#include "game/battle/hud/BossWarningUI.h"
#include "game/battle/hud/GamePlayPanel.h"
#include "game/battle/hud/GamePlayUIManager.h"
#include "game/battle/wall/BaseWallController.h"

namespace Tavrin::GamePlay {

/// Counts the spawn routines in flight; the frame of a routine that is
/// stopped is destroyed too, so the count holds however a routine ends.
struct SpawnerCount {
  engine::Ref<GameplayManager> manager;
  explicit SpawnerCount(GameplayManager* m) : manager(m) { ++m->activeSpawners_; }
  ~SpawnerCount() {
    if (GameplayManager* m = manager.Get()) --m->activeSpawners_;
  }
  SpawnerCount(const SpawnerCount&) = delete;
  SpawnerCount& operator=(const SpawnerCount&) = delete;
};

void GameplayManager::StartSpawnRoutine() {
  engine::RoutineScheduler& routines = engine::Engine::Current().routines();
  std::erase_if(spawnRoutines_, [&](engine::RoutineHandle h) { return !routines.IsRunning(h); });
  const engine::RoutineHandle handle = StartCoroutine(IESpawnNextWave());
  if (routines.IsRunning(handle)) spawnRoutines_.push_back(handle);
}

void GameplayManager::StopSpawnRoutines() {
  for (engine::RoutineHandle handle : spawnRoutines_) StopCoroutine(handle);
  spawnRoutines_.clear();
}

void GameplayManager::SpawnNextWave() {
  _canCountWaveTime = false;
  StartSpawnRoutine();
}

void GameplayManager::ResetWaveTimer(float seconds) {
  _canCountWaveTime = false;
  _timeToNextWave = seconds;
  _countTimeTemp = 0;
  if (engine::ui::Image* fill = _imgClockFill.Get()) fill->fillAmount = 0;
}

void GameplayManager::CountWaveTime() {
  if (!_canCountWaveTime) return;
  _countTimeTemp += engine::Time::DeltaTime();
  if (engine::ui::Image* fill = _imgClockFill.Get())
    fill->fillAmount = _timeToNextWave > 0 ? std::min(1.0f, _countTimeTemp / _timeToNextWave) : 1;
  if (_countTimeTemp < _timeToNextWave) return;
  _canCountWaveTime = false;
  StartSpawnRoutine();
}

engine::Routine GameplayManager::IESpawnNextWave() {
  SpawnerCount counting(this);
  spawnedLastEnemy = false;
  ++curSpawnWave;
  const int waveCount = static_cast<int>(chapterLevel.waves.size());
  const int shown = std::min(curSpawnWave, waveCount);
  const std::string caption = curSpawnWave < waveCount ? fmt::format("Wave {0}/{1}", shown, waveCount)
                                                       : fmt::format("Final wave {0}/{1}", shown, waveCount);
  if (GamePlayUIManager* ui = uiManager.Get(); ui && ui->playPanel) ui->playPanel->ShowWaveBadge(caption, nullptr);
  if (engine::ui::Label* label = _txtWaveComming.Get()) label->text = caption;
  if (curSpawnWave < 1 || curSpawnWave > waveCount) {
    spawnedLastEnemy = true;
    _canCountWaveTime = false;
    co_return;
  }
  const std::size_t waveIndex = static_cast<std::size_t>(curSpawnWave - 1);
  ResetWaveTimer(chapterLevel.waves[waveIndex].normalConfig.nextWave);
  engine::Random& random = engine::Random::Shared();
  for (std::size_t i = 0; i < chapterLevel.waves[waveIndex].enemies.size(); ++i) {
    const EnemyWave& wave = chapterLevel.waves[waveIndex];
    if (wave.enemies[i].enemyId < 1) continue;
    SpawnEntry(wave, wave.enemies[i]);
    co_await engine::WaitForSeconds{random.Range(0.1f, 0.4f)};
    co_await engine::EndOfFrame{};
  }
  spawnedLastEnemy = curSpawnWave >= waveCount;
  _canCountWaveTime = curSpawnWave < waveCount;
}

std::optional<engine::Vec3> GameplayManager::SpawnCell(const WaveEnemyInfo& entry) const {
  if (auto cell = spawnMatrix.GetPos(entry.row, entry.column)) return cell;
  // Entries outside the grid (the import can write column -1) take the nearest cell, so the enemy still fights.
  engine::Log::Once(engine::LogLevel::Warning,
                    fmt::format("Stage {0}-{1}: enemy {2} at row {3}, column {4} lies outside the spawn grid; it "
                                "spawns at the nearest cell",
                                chapterLevel.chapter, chapterLevel.level, entry.enemyId, entry.row, entry.column));
  return spawnMatrix.GetClampedPos(entry.row, entry.column);
}

void GameplayManager::SpawnEntry(const EnemyWave& wave, const WaveEnemyInfo& entry) {
  const std::optional<engine::Vec3> cell = SpawnCell(entry);
  engine::Random& random = engine::Random::Shared();
  const float dx = random.Range(_minXRandomPos, _maxXRandomPos);
  const float dy = random.Range(_minYRandomPos, _maxYRandomPos);
  const auto prefab = _enemyPrefabs.find(entry.enemyId);
  engine::Pool* pool = enemyPool.Get();
  if (prefab == _enemyPrefabs.end() || !cell || !pool) return;
  engine::GameObject* spawned = pool->Spawn(*prefab->second, {cell->x + dx, cell->y + dy, cell->z}, 0);
  auto* enemy = spawned ? spawned->GetComponent<EnemyActionController>() : nullptr;
  if (!enemy) return;
  const int chapter = chapterLevel.chapter == 0 ? 1 : chapterLevel.chapter;
  enemy->SetScaleInfo(GetEnemyHP(wave.normalConfig.hpScale, chapter), GetEnemyDmg(wave.normalConfig.dmgScale, chapter));
  enemy->ResetWhenSpawned();
  // A pool at its cap hands back its oldest live enemy: it must be listed once, as the newest.
  const engine::Ref<EnemyActionController> ref = enemy;
  if (auto it = std::find(spawnedEnemies.begin(), spawnedEnemies.end(), ref); it != spawnedEnemies.end())
    spawnedEnemies.erase(it);
  spawnedEnemies.push_back(ref);
  if (!entry.isBoss) return;
  GamePlayUIManager* ui = uiManager.Get();
  if (!ui) return;
  if (BossWarningUI* warning = ui->bossWarning.Get()) warning->gameObject().SetActive(true);
  if (BossHPBar* bar = ui->bossHPBar.Get(); bar && enemy->unitHealth) bar->Track(*enemy->unitHealth);
}

bool GameplayManager::HasLivingEnemy() const {
  return std::any_of(spawnedEnemies.begin(), spawnedEnemies.end(), [](const engine::Ref<EnemyActionController>& e) {
    const EnemyActionController* enemy = e.Get();
    return enemy && !enemy->IsDead();
  });
}

void GameplayManager::OnEnemyDie(EnemyActionController& enemy) {
  ++stats.enemiesKilled;
  if (GameplayPrefabs* prefabs = GameplayPrefabs::Current()) prefabs->SpawnDropCoin(enemy.transform().GetPosition(), 1);
  const engine::Ref<EnemyActionController> ref = &enemy;
  if (auto it = std::find(spawnedEnemies.begin(), spawnedEnemies.end(), ref); it != spawnedEnemies.end())
    spawnedEnemies.erase(it);
  // A death after the result (a shot still in flight) decides nothing more.
  if (State != GameState::PLAYING || HasLivingEnemy()) return;
  if (spawnedLastEnemy) {
    const BaseWallController* wall = baseWall.Get();
    ShowVictory(chapterLevel, wall ? wall->GetStarFromHP() : 0, IsLastLevel());
    return;
  }
  // Clearing the field calls the next wave early.
  _canCountWaveTime = false;
  StartSpawnRoutine();
}

void GameplayManager::EndWhenNothingIsLeft() {
  // Every wave is out and nothing is left to kill, yet no death announced the end: the final wave spawned
  // no enemy (or the level has no waves). Without this the battle would never end.
  if (!spawnedLastEnemy || activeSpawners_ > 0 || HasLivingEnemy()) return;
  engine::Log::Warning("Stage {0}-{1}: the last wave brought no enemy to fight; the level is won as it stands",
                       chapterLevel.chapter, chapterLevel.level);
  const BaseWallController* wall = baseWall.Get();
  ShowVictory(chapterLevel, wall ? wall->GetStarFromHP() : 0, IsLastLevel());
}

EnemyActionController* GameplayManager::GetClosestEnemy(const engine::Transform& origin, float range) const {
  if (spawnedEnemies.empty()) return nullptr;
  const engine::Vec3 p = origin.GetPosition();
  const float rangeSquared = range * range;
  float best = std::numeric_limits<float>::infinity();
  EnemyActionController* closest = nullptr;
  for (const engine::Ref<EnemyActionController>& ref : spawnedEnemies) {
    EnemyActionController* enemy = ref.Get();
    if (!enemy) continue;
    const engine::Vec3 q = enemy->transform().GetPosition();
    if (q.y > fieldTopY) continue;  // still walking in under the HUD: not in view yet
    const float dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
    // In range by the 2D distance, exactly at the range included (tested first: most are far).
    const float planar = dx * dx + dy * dy;
    if (planar > rangeSquared || enemy->IsDead()) continue;
    // Ranked by the 3D distance; only a strictly closer enemy replaces an earlier spawn.
    const float d = planar + dz * dz;
    if (d < best) {
      best = d;
      closest = enemy;
    }
  }
  return closest;
}

}  // namespace Tavrin::GamePlay
