/*
 * Turns a press on the field into one pooled projectile aimed at an enemy. Update runs the
 * cooldown and filters the input, StrikeAt checks the battle and picks the target, and OnTapScreen
 * spawns and launches the shot. The projectile reports its hit through a callback that raises
 * strikes_.
 */
#include "game/battle/projectiles/AttackingTap.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/enemies/EnemyActionController.h"
#include "game/battle/projectiles/ProjectileController.h"
#include "game/ui/helpers/Utils.h"

namespace Tavrin::GamePlay {

void AttackingTap::Update() {
  // With the default rate of 0.5 and frames of 0.2 s the timer goes 0.3, 0.1, -0.1, so the third
  // Update lets a press through.
  _curAtkTimeTemp -= engine::Time::DeltaTime();
  if (_curAtkTimeTemp > 0) return;
  const engine::Input& input = engine::Engine::Current().input();
  if (!input.GetPointerDown() || engine::ui::EventSystem::IsPointerOverControl()) return;
  StrikeAt(input.PointerPosition());
}

// Tests the cooldown again because it can be called without going through Update. The range is
// measured from this object, not from the tapped point.
bool AttackingTap::StrikeAt(engine::Vec2 screen) {
  if (_curAtkTimeTemp > 0) return false;
  const GameplayManager* manager = GameplayManager::Current();
  if (!manager || manager->State != GameState::PLAYING) return false;
  const EnemyActionController* enemy = manager->GetClosestEnemy(transform(), RANGE);
  if (!enemy || enemy->IsDead()) return false;
  const engine::Camera* camera = manager->mainCam ? manager->mainCam.Get() : engine::Camera::Main();
  if (!camera) return false;
  OnTapScreen(camera->ScreenToWorld(screen).xy(), *enemy);
  _curAtkTimeTemp = _atkRateSecond;
  return true;
}

bool AttackingTap::ShotInFlight() const {
  const ProjectileController* shot = lastShot_.Get();
  return shot && shot->launched && !shot->isDespawning && shot->gameObject().activeInHierarchy();
}

void AttackingTap::OnTapScreen(engine::Vec2 at, const EnemyActionController& enemy) {
  const GameplayManager* manager = GameplayManager::Current();
  engine::Pool* vfx = manager ? manager->commonVFXPool.Get() : nullptr;
  if (!vfx) return;
  const engine::Vec3 place{at.x, at.y, 0};
  if (_tapPrefab) vfx->Spawn(*_tapPrefab, place, 0);
  if (!_projectilePrefab) return;
  // The scalar Shoot pushes along the projectile's own up, so this spawn angle decides where the
  // shot flies.
  const float aim = Helpers::Utils::GetDirection(at, enemy.transform().GetPosition().xy());
  engine::GameObject* shot = vfx->Spawn(*_projectilePrefab, place, aim);
  auto* projectile = shot ? shot->GetComponent<ProjectileController>() : nullptr;
  if (!projectile) return;
  projectile->Shoot(SHOT_FORCE, Data::Side::KINGDOM, tapDamage, "VFX");
  // Set after the spawn, since OnEnable drops the callback; the Ref lets a late hit find this
  // object gone.
  projectile->onStrike = [self = engine::Ref<AttackingTap>(this)] {
    if (AttackingTap* tap = self.Get()) ++tap->strikes_;
  };
  lastShot_ = projectile;
}

}  // namespace Tavrin::GamePlay
