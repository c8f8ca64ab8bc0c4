/*
 * Carries a pooled projectile through one flight: launch, contact, return. Both Shoot overloads
 * end in Launch, which stores the damage, side and pool name and gives the body its impulse.
 * Trigger contacts then go to HitEnemy or HitWall by side, and both despawn paths hand the object
 * back through ReturnToPool. The launched and isDespawning flags gate contacts, so Launch has to
 * run after each activation.
 */
#include "game/battle/projectiles/ProjectileController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolManager.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/enemies/UnitHealth.h"
#include "game/battle/wall/BaseWallController.h"

namespace Tavrin::GamePlay {
namespace {

bool OnLayer(const engine::GameObject& object, engine::LayerMask mask) {
  return (engine::LayerBit(object.layer) & mask) != 0;
}

}  // namespace

void ProjectileController::Awake() {
  if (!source) source = gameObject().GetComponent<engine::AudioSource>();
  if (!rig) rig = gameObject().GetComponent<engine::Rigidbody2D>();
}

void ProjectileController::Shoot(float force, Data::Side shooterSide, const Data::DamageInfo& damage,
                                 std::string_view pool) {
  Launch(transform().Up() * force, shooterSide, damage, pool);
}

void ProjectileController::Shoot(engine::Vec2 force, Data::Side shooterSide, const Data::DamageInfo& damage,
                                 std::string_view pool) {
  if (spawnClip) {
    if (engine::AudioSource* s = source.Get()) {
      s->clip = spawnClip;
      s->Play();
    }
  }
  Launch(force, shooterSide, damage, pool);
}

void ProjectileController::Launch(engine::Vec2 impulse, Data::Side shooterSide, const Data::DamageInfo& damage,
                                  std::string_view pool) {
  poolName = pool;
  dmgInfo = damage;
  side = shooterSide;
  // OnEnable leaves this flag alone, so a reused object would ignore its contacts if it were not
  // cleared here.
  isDespawning = false;
  launched = true;
  if (usingScale) {
    if (engine::GameObject* visual = sprite.Get()) {
      // Back to maxScale first, so each launch shrinks over the full span, by default from 0.8 to
      // 0.3 in 0.3 seconds.
      StopShrinking();
      shrink_ = engine::DOScale(visual->transform(), {minScale, minScale, 1}, scaleDuration);
    }
  }
  engine::Rigidbody2D* body = rig.Get();
  if (!body) {
    engine::Log::Once(engine::LogLevel::Warning,
                      fmt::format("Projectile \"{0}\" has no rigid body and cannot fly", gameObject().name));
    return;
  }
  body->AddForce(impulse, engine::ForceMode2D::Impulse);
}

// Fresh from the pool: nothing to hit until the launcher lets go of it, and nobody to tell yet.
void ProjectileController::OnEnable() {
  launched = false;
  onStrike = nullptr;
}

void ProjectileController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!launched || isDespawning) return;
  // Tested before the side, so the edge ends the flight of either side's shots.
  if (other.gameObject().CompareTag(BattleTags::DESTROY_AREA)) return Despawn();
  if (side == Data::Side::KINGDOM)
    HitEnemy(other);
  else
    HitWall(other);
}

void ProjectileController::HitEnemy(engine::Collider2D& other) {
  const GameplayManager* manager = GameplayManager::Current();
  // The collider sits on a child of the unit: the layer is read from the child, the health from
  // its parent.
  engine::GameObject* unit = other.gameObject().parent();
  if (!manager || !unit || !OnLayer(other.gameObject(), manager->EnemyLayer)) return;
  UnitHealth* health = unit->GetComponent<UnitHealth>();
  if (!health || health->State == UnitState::DEAD) return;
  health->TakeHit(dmgInfo.GetDmg());
  // Emptied before the call, so a piercing shot that goes through three enemies damages all three
  // but reports one strike.
  if (std::function<void()> strike = std::exchange(onStrike, nullptr)) strike();
  // A piercing shot that does not stop at enemies goes on through the whole line.
  if (type == ProjectileType::PIERCING && !despawnOnTriggerEnemy) return;
  DespawnWithHitFX(other.transform().GetPosition());
}

void ProjectileController::HitWall(engine::Collider2D& other) {
  const GameplayManager* manager = GameplayManager::Current();
  if (!manager || !OnLayer(other.gameObject(), manager->BaseWallLayer)) return;
  BaseWallController* wall = other.gameObject().GetComponent<BaseWallController>();
  if (!wall || wall->State == UnitState::DEAD) return;
  wall->TakeHit(dmgInfo.GetDmg());
  // A piercing shot damages the wall and flies on until the field's edge takes it.
  if (type == ProjectileType::NON_PIERCING) DespawnWithHitFX(other.transform().GetPosition());
}

void ProjectileController::DespawnWithHitFX(engine::Vec3 position) {
  if (isDespawning) return;
  // Set before the steps below, so a further contact or a call to Despawn while they run does
  // nothing.
  isDespawning = true;
  if (hitVFX) {
    const GameplayManager* manager = GameplayManager::Current();
    if (engine::Pool* vfx = manager ? manager->commonVFXPool.Get() : nullptr) vfx->Spawn(*hitVFX, position, 0);
  }
  StopShrinking();
  if (despawnOnTriggerEnemy) ReturnToPool();
}

void ProjectileController::Despawn() {
  if (isDespawning) return;
  isDespawning = true;
  StopShrinking();
  ReturnToPool();
}

// Ends the tween before writing the scale, as a running one would overwrite it; projectiles
// without scaling keep the size they have.
void ProjectileController::StopShrinking() {
  shrink_.Kill();
  if (!usingScale) return;
  if (engine::GameObject* visual = sprite.Get()) visual->transform().localScale = {maxScale, maxScale, 1};
}

void ProjectileController::ReturnToPool() {
  if (engine::Pool* pool = engine::PoolManager::Get(poolName))
    pool->Despawn(&gameObject());
  else
    gameObject().SetActive(false);  // no pool to go back to: at least stop flying
}

}  // namespace Tavrin::GamePlay
