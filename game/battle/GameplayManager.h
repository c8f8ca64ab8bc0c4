#pragma once
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Prefab.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/GameState.h"
#include "game/battle/SpawnMatrix.h"
#include "game/battle/level/ChapterLevel.h"
#include "game/content/Chapter.h"
#include "game/ui/helpers/Singleton.h"

namespace Tavrin::GamePlay {

class BaseWallController;
class DamageWarningImage;
class EnemyActionController;
class GamePlayUIManager;
class HeroController;

/// What one battle came to, for the balancing runs and the result line.
struct BattleStats {
  int enemiesKilled = 0;
  int coinsPickedUp = 0;
  float battleSeconds = 0;  // game time spent PLAYING
};

/// Runs one battle: picks the level, prepares the pools and the squad, spawns
/// the waves on their clock, decides victory and defeat, and offers what the
/// battle screens call to revive, restart, move on or leave. The single
/// manager of the "GamePlay" scene; it lives as long as that scene.
class GameplayManager : public Helpers::Singleton<GameplayManager> {
 public:
  static constexpr std::string_view _enemyPoolName = "Enemies";
  static constexpr std::string_view _heroPoolName = "Heroes";

  /// The revive price factor: 1 at start, reset by RestartGame, NextLevel and GoHome, +1 per revive.
  static inline int playedTime = 1;
  /// Set by RestartGame: the next level start is logged as a replay.
  static inline bool justReplay = false;

  /// The battle's manager, or nullptr outside a battle (never creates one).
  static GameplayManager* Current();

  engine::Ref<engine::Camera> mainCam;
  GameState State = GameState::PREPARING;
  engine::LayerMask BaseWallLayer = 0;
  engine::LayerMask HeroLayer = 0;
  engine::LayerMask EnemyLayer = 0;
  engine::LayerMask ProjectileLayer = 0;
  engine::LayerMask DestroyAreaLayer = 0;
  engine::Ref<GamePlayUIManager> uiManager;
  engine::Ref<DamageWarningImage> _dmgWarning;
  engine::Ref<engine::ui::Label> txtWave;  // not written by the manager
  engine::Ref<engine::ui::Label> txtTime;  // not written by the manager
  engine::Ref<engine::ui::Label> _txtWaveComming;
  engine::Ref<engine::ui::Image> _imgClockFill;
  engine::Ref<BaseWallController> baseWall;
  engine::Ref<engine::Pool> enemyPool;
  std::unordered_map<int, const engine::Prefab*> _enemyPrefabs;
  engine::Ref<engine::Pool> commonVFXPool;
  engine::Ref<engine::Pool> heroPool;
  std::vector<engine::Ref<HeroController>> _heroControllers;  // the squad, in slot-list order
  std::vector<engine::Ref<engine::GameObject>> charPosList;   // hero stand positions by slot number
  engine::Ref<engine::SpriteRenderer> _gameBG;
  SpawnMatrix spawnMatrix;
  /// Enemies above this line are still walking in under the HUD and are nobody's target yet.
  float fieldTopY = std::numeric_limits<float>::infinity();
  ChapterLevel chapterLevel;  // a scene-set level with id > 0 is played as it is
  Content::Chapter _chapterDetail;
  float _minXRandomPos = -0.3f;
  float _maxXRandomPos = 0.3f;
  float _minYRandomPos = -0.15f;
  float _maxYRandomPos = 0.15f;
  bool spawnedLastEnemy = false;
  std::vector<engine::Ref<EnemyActionController>> spawnedEnemies;  // alive, in spawn order
  bool _canCountWaveTime = false;
  float _countTimeTemp = 0;
  float _timeToNextWave = 0;
  float playingTime = 0;
  int reviceCounter = 0;
  const engine::Prefab* _tapPrefab = nullptr;
  int curSpawnWave = 0;
  BattleStats stats;

  /// The closest living enemy within `range` (2D) of the origin, ranked by the
  /// squared 3D distance (an enemy's z is its y); ties go to the earlier spawn.
  EnemyActionController* GetClosestEnemy(const engine::Transform& origin, float range) const;
  void OnEnemyDie(EnemyActionController& enemy);
  void DespawnEnemy(engine::Transform& enemy);
  float GetEnemyHP(float scale, int chapter) const;
  float GetEnemyDmg(float scale, int chapter) const;
  void SetGameOver();
  void ShowDmgWarning();
  void ContinueGame(bool revive);
  void RestartGame();
  void NextLevel();
  void GoHome(TabType tab);
  void Pause();
  void ForceWin();
  void ForceGameOver();
  void SetTimeScale(float value, float resetAfter);
  void ResetTimeScale();
  bool IsHeroShowingSkill() const;
  bool IsLastLevel() const;
  static std::string_view GetEnemyPoolName() { return _enemyPoolName; }
  static std::string_view GetHeroPoolName() { return _heroPoolName; }
  /// Stops the clock and starts the next wave at once.
  void SpawnNextWave();
  void Reset();

  /// The wall fell (State is 3 and the wall is down) rather than the level being won.
  bool IsDefeated() const;

  engine::Routine IEStartGame();
  engine::Routine IESpawnNextWave();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  // Preparation (GameplayPreparation.cpp).
  engine::Routine PrepareHeroPool();
  engine::Routine PrepareEnemyPool();
  engine::Routine ShowHeroes();
  void StartGame();

  // Waves (GameplayWaves.cpp).
  void StartSpawnRoutine();
  void StopSpawnRoutines();
  void ResetWaveTimer(float seconds);
  void CountWaveTime();
  void SpawnEntry(const EnemyWave& wave, const WaveEnemyInfo& entry);
  std::optional<engine::Vec3> SpawnCell(const WaveEnemyInfo& entry) const;
  bool HasLivingEnemy() const;
  void EndWhenNothingIsLeft();

  void ShowVictory(const ChapterLevel& level, int stars, bool isEndChapter);
  /// Pays the coins still flying and stores the balance: every way out of a battle (victory,
  /// defeat, leaving the scene) stores the coins the player saw picked up.
  void StoreCoins();
  void ClearAllEnemies();
  void SpawnHitScreen();
  void ForEachHero(void (HeroController::*operation)());
  engine::Routine IEResetTimeScale(float seconds);

  std::vector<engine::RoutineHandle> spawnRoutines_;
  int activeSpawners_ = 0;
  engine::RoutineHandle resetTimeScale_;
  bool warnedStalled_ = false;
  friend struct SpawnerCount;
};

}  // namespace Tavrin::GamePlay
