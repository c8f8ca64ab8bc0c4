/*
 * Adds an evolution picture to the common projectile: both Shoot overloads set the picture first
 * and then leave the launch to ProjectileController.
 */
#include "game/battle/projectiles/ArrowController.h"

#include "engine/core/GameObject.h"

namespace Tavrin::GamePlay {

void ArrowController::Awake() {
  // The base class prepares itself first; the renderer is then looked up on its sprite object
  // unless one was set by hand.
  ProjectileController::Awake();
  if (!_sprArrow)
    if (engine::GameObject* visual = sprite.Get()) _sprArrow = visual->GetComponent<engine::SpriteRenderer>();
}

void ArrowController::Shoot(int evolve, float force, Data::Side shooterSide, const Data::DamageInfo& damage,
                            std::string_view pool) {
  SetEvolve(evolve);
  ProjectileController::Shoot(force, shooterSide, damage, pool);
}

void ArrowController::Shoot(int evolve, engine::Vec2 force, Data::Side shooterSide, const Data::DamageInfo& damage,
                            std::string_view pool) {
  SetEvolve(evolve);
  ProjectileController::Shoot(force, shooterSide, damage, pool);
}

void ArrowController::SetEvolve(int evolve) {
  // Pooled arrows usually keep their stage between shots, so an equal one costs nothing. Because
  // curEvolve starts at 1, the template must already carry the picture of stage 1.
  if (evolve == curEvolve) return;
  engine::SpriteRenderer* renderer = _sprArrow.Get();
  // The stage is the index itself, with no offset: stage 2 takes element 2. A stage outside the
  // list keeps the present picture.
  if (renderer && evolve >= 0 && evolve < static_cast<int>(_evolveSprites.size()))
    renderer->sprite = _evolveSprites[static_cast<std::size_t>(evolve)];
  curEvolve = evolve;
}

}  // namespace Tavrin::GamePlay
