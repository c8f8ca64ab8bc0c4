/*
 * Steers an enemy through marching, attacking and idling with three flags that Update reads each
 * frame. FixedUpdate searches for the wall while there is no target; once DetectWall finds it and
 * clears isMoving, Update starts IEAttack, which strikes and then awaits IEIdle before the next
 * round. For ranged units the animation's launch event calls SpawnRangePrefab instead. UnitHealth
 * stops these routines at death, and ResetWhenSpawned sets the enemy marching again.
 */
#include "game/battle/enemies/EnemyActionController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/projectiles/ProjectileController.h"
#include "game/battle/wall/BaseWallController.h"

namespace Tavrin::GamePlay {
namespace {

// No manager counts as not playing, so an enemy outside a battle stands idle.
bool IsPlaying() {
  const GameplayManager* manager = GameplayManager::Current();
  return manager && manager->State == GameState::PLAYING;
}

}  // namespace

EnemyActionController::EnemyActionController()
    : attackRoom_(engine::RoutineRoom::ForStarted(IEAttack())), idleRoom_(engine::RoutineRoom::ForAwaited(IEIdle())) {}

void EnemyActionController::Awake() {
  if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
  if (!unitAnimation) unitAnimation = gameObject().GetComponent<UnitAnimation>();
  if (!unitHealth) unitHealth = gameObject().GetComponent<UnitHealth>();
  // delayShoot is read when the launch event fires, so a value changed after Awake still counts.
  if (UnitAnimation* animation = unitAnimation.Get())
    animation->rangeAtkAction = [this] { SpawnRangePrefab(delayShoot); };
  StartMove();
}

// Both results start from baseInfo, so repeated calls do not compound. SetMaxHP also refills the
// health, which means that a call in mid-life heals the unit.
void EnemyActionController::SetScaleInfo(float hpScale, float dmgScale) {
  if (UnitHealth* health = unitHealth.Get()) health->SetMaxHP(baseInfo.GetScaledHp(hpScale));
  dmgInfo.dmg = baseInfo.GetScaledDmg(dmgScale);
}

void EnemyActionController::ResetWhenSpawned() {
  // A target kept from the last life would stop FixedUpdate from searching, and the enemy would
  // march on without ever halting at the wall.
  target.Reset();
  if (UnitHealth* health = unitHealth.Get()) health->ResetAll();
  ResetAll();
  // Must follow ResetAll, which stops the routines but leaves the flags: an attack or idle cut
  // short leaves isAttacking or isIdle true, and Update would then do nothing for good.
  StartMove();
}

void EnemyActionController::ResetAll() {
  StopAllCoroutines();
  if (UnitHealth* health = unitHealth.Get()) health->State = UnitState::ALIVE;
  if (UnitAnimation* animation = unitAnimation.Get()) animation->SetIdle();
}

// A unit without a UnitHealth is never dead.
bool EnemyActionController::IsDead() const {
  const UnitHealth* health = unitHealth.Get();
  return health && health->State == UnitState::DEAD;
}

void EnemyActionController::Despawn() {
  ResetAll();
  if (GameplayManager* manager = GameplayManager::Current()) manager->DespawnEnemy(transform());
}

void EnemyActionController::StartMove() {
  isAttacking = false;
  isIdle = false;
  isMoving = true;
}

void EnemyActionController::Update() {
  // Tested before the PLAYING check, so that a battle that stops does not replace a dying unit's
  // death animation with the idle loop.
  if (isIdle || IsDead()) return;
  UnitAnimation* animation = unitAnimation.Get();
  if (!IsPlaying()) {
    if (animation) animation->SetIdle();
    return;
  }
  if (isMoving) {
    engine::Transform& t = transform();
    engine::Vec3 p = t.GetPosition();
    p.y -= baseInfo.speed * engine::Time::DeltaTime();
    // z follows y, so the target rule ranks height twice.
    p.z = p.y;
    t.SetPosition(p);
    if (engine::WorldDrawable* drawn = picture.Get()) depthSort.Apply(*drawn, p.y);
    if (animation) animation->SetMove();
    return;
  }
  // isAttacking holds back a second IEAttack while the first one waits for its animation; during
  // the pause afterwards isIdle does the same at the top of Update.
  if (!isAttacking) Attack();
}

void EnemyActionController::FixedUpdate() {
  if (target || IsDead() || !IsPlaying()) return;
  DetectWall();
}

// Casts straight down for atkRange units. With the enemy at y = 5 and a range of 2 the ray ends at
// 3: a wall top at 2.5 skips the cast, one at 3.2 lets it run. The manager is used unchecked
// because FixedUpdate gets here only after IsPlaying has found one.
void EnemyActionController::DetectWall() {
  const GameplayManager* manager = GameplayManager::Current();
  const engine::Vec2 origin = transform().GetPosition().xy();
  // The wall is the battle's only collider on its layer: a ray that ends above its top cannot find
  // it, so the cast is skipped (most of a crowd is still far from the wall).
  if (const BaseWallController* wall = BaseWallController::Current())
    if (const auto top = wall->TopY(); top && origin.y - baseInfo.atkRange > *top) return;
  const auto hit = engine::Physics2D::Raycast(origin, {0, -1}, baseInfo.atkRange, manager->BaseWallLayer);
  if (!hit || !hit->collider) return;
  engine::GameObject& object = hit->collider->gameObject();
  if (!object.CompareTag(BattleTags::BASE_WALL)) return;
  if (auto* wall = object.GetComponent<BaseWallController>()) {
    // Setting the target ends the search, and clearing isMoving lets the next playing Update
    // attack.
    target = wall;
    isMoving = false;
  }
}

void EnemyActionController::Attack() {
  if (!target) {
    engine::Log::Once(engine::LogLevel::Info, "target is null");
    return;
  }
  StartCoroutine(IEAttack());
}

// One round lasts the attack clip plus idleDuration: with a 0.8 second clip and the default idle
// of 2, a melee enemy hits a living wall about every 2.8 seconds, at the end of the clip.
engine::Routine EnemyActionController::IEAttack() {
  isMoving = false;
  isAttacking = true;
  const float length = unitAnimation ? unitAnimation->SetAttack() : 0;
  co_await engine::WaitForSeconds{length};
  // Looked up after the wait, since the wall may have gone while the routine slept.
  BaseWallController* wall = target.Get();
  if (!wall || wall->State != UnitState::ALIVE) {
    isAttacking = false;
    co_await IEIdle();
    wall = target.Get();
  }
  // Ranged enemies deal their damage through the projectile their animation launches.
  if (wall && baseInfo.atkType != Data::UnitAttackType::RANGE) wall->TakeHit(dmgInfo.GetDmg());
  isAttacking = false;
  co_await IEIdle();
}

engine::Routine EnemyActionController::IEIdle() {
  isIdle = true;
  if (UnitAnimation* animation = unitAnimation.Get()) animation->SetIdle();
  co_await engine::WaitForSeconds{idleDuration};
  isIdle = false;
}

}  // namespace Tavrin::GamePlay

namespace Tavrin::GamePlay {
namespace {

// Runs on the projectile with the archer's numbers taken when the shot was drawn, so the shot
// leaves even when its archer falls (or goes back to its pool) during the wind-up.
engine::Routine IELaunch(engine::Ref<ProjectileController> shot, float speed, Data::DamageInfo damage, float delay) {
  co_await engine::WaitForSeconds{delay};
  // The shot too can disappear during the delay.
  if (ProjectileController* p = shot.Get())
    p->Shoot(speed, Data::Side::ENEMY, damage, GameplayManager::GetEnemyPoolName());
}

}  // namespace

void EnemyActionController::SpawnRangePrefab(float delay) {
  GameplayManager* manager = GameplayManager::Current();
  engine::Pool* pool = manager ? manager->enemyPool.Get() : nullptr;
  if (!rangePrefab || !pool) return;
  // The projectile is taken from the pool at once, at the enemy's position; only its flight waits
  // for the delay.
  engine::GameObject* shot = rangeTemplate_.Spawn(*pool, *rangePrefab, transform().GetPosition(), 0);
  if (auto* projectile = shot ? shot->GetComponent<ProjectileController>() : nullptr)
    projectile->StartCoroutine(IELaunch(projectile, baseInfo.projectileSpeed, dmgInfo, delay));
}

}  // namespace Tavrin::GamePlay
