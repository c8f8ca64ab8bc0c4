#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/pool/PoolTemplate.h"
#include "engine/resources/Prefab.h"
#include "engine/routines/Routine.h"
#include "game/battle/enemies/UnitAnimation.h"
#include "game/battle/enemies/UnitHealth.h"
#include "game/battle/view/DepthSort.h"
#include "game/data/tables/DamageInfo.h"
#include "game/data/tables/UnitBaseInfo.h"

namespace Tavrin::GamePlay {

class BaseWallController;

/// An enemy's behaviour: it marches straight down, stops when the wall comes
/// within its attack range below it, and attacks the wall in a fixed cycle
/// (melee: a direct hit; ranged: a projectile launched by its animation).
/// Everything it does waits while the battle is not PLAYING.
class EnemyActionController : public engine::Component {
 public:
  engine::Ref<UnitHealth> unitHealth;
  engine::Ref<UnitAnimation> unitAnimation;  // the enemy's own when not set
  Data::UnitBaseInfo baseInfo;               // hp, dmg, speed, atkRange, atkType, projectileSpeed
  Data::DamageInfo dmgInfo;                  // dmg set by SetScaleInfo; enemies never crit
  engine::Ref<BaseWallController> target;
  const engine::Prefab* meleePrefab = nullptr;
  const engine::Prefab* rangePrefab = nullptr;  // carries a ProjectileController
  float delayShoot = 0.1f;                      // launch event to flight
  bool isAttacking = false;
  bool isIdle = false;
  bool isMoving = false;
  float idleDuration = 2;
  engine::Ref<engine::AudioSource> audioSource;
  /// The picture drawn in front of the enemies above it as it marches.
  engine::Ref<engine::WorldDrawable> picture;
  DepthSort depthSort;

  /// Health and damage from the base numbers times the factors (<= 0 counts as 1), truncated.
  void SetScaleInfo(float hpScale, float dmgScale);
  /// A fresh life: no target, full health, marching.
  void ResetWhenSpawned();
  /// Stops the routines, makes the unit alive and idle.
  void ResetAll();
  bool IsDead() const;
  void Despawn();
  void StartMove();
  /// The ranged attack's launch event: draws the projectile from the enemy pool;
  /// it flies `delay` seconds later, with the numbers the enemy has now.
  void SpawnRangePrefab(float delay);

  EnemyActionController();
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Attack();
  void DetectWall();
  engine::Routine IEAttack();
  engine::Routine IEIdle();

  // A whole crowd may reach the wall together: room for this enemy's attack and the idle it awaits
  // is kept from the moment it is made, so no peak of attackers allocates in battle.
  engine::RoutineRoom attackRoom_;
  engine::RoutineRoom idleRoom_;
  engine::PoolTemplate rangeTemplate_;
};

}  // namespace Tavrin::GamePlay
