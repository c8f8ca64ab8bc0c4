#pragma once
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/battle/projectiles/ProjectileController.h"

namespace Tavrin::GamePlay {

/// The wall bow's arrow: a projectile whose picture follows the bow's evolution stage.
class ArrowController : public ProjectileController {
 public:
  int curEvolve = 1;                        // the stage the picture shows now
  std::vector<std::string> _evolveSprites;  // picture by evolution stage
  engine::Ref<engine::SpriteRenderer> _sprArrow;

  using ProjectileController::Shoot;
  void Shoot(int evolve, float force, Data::Side shooterSide, const Data::DamageInfo& damage, std::string_view pool);
  void Shoot(int evolve, engine::Vec2 force, Data::Side shooterSide, const Data::DamageInfo& damage,
             std::string_view pool);

  void Awake() override;

 private:
  void SetEvolve(int evolve);
};

}  // namespace Tavrin::GamePlay
