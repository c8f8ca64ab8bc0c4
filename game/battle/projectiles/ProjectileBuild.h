#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/resources/Prefab.h"
#include "game/battle/projectiles/ProjectileController.h"

namespace Tavrin::GamePlay {

/// How one kind of projectile looks and behaves: template data.
struct ProjectileLook {
  std::string sprite;   // sprite map name
  float height = 0.5f;  // world units of the picture at full size
  engine::Color tint = engine::Color::White();
  bool flipY = false;    // enemy shots fly down unrotated: their pictures point down
  float radius = 0.15f;  // the trigger's radius
  ProjectileType type = ProjectileType::NON_PIERCING;
  bool despawnOnHit = true;
  bool usingScale = false;                       // shrinks as it flies away up the field
  engine::Color trail = engine::Color::Clear();  // clear: no trail
  float trailWidth = 0.1f;
  const engine::Prefab* hitVFX = nullptr;
};

/// Builds a pooled projectile on `root` (a dynamic body without gravity, a
/// trigger, the picture as the "Sprite" child) and returns its controller.
/// Call inside the template's build while the root is inactive.
ProjectileController& BuildProjectile(engine::GameObject& root, const ProjectileLook& look,
                                      ProjectileController& controller);

template <class Controller>
Controller& BuildProjectile(engine::GameObject& root, const ProjectileLook& look) {
  auto* controller = root.AddComponent<Controller>();
  BuildProjectile(root, look, *controller);
  return *controller;
}

}  // namespace Tavrin::GamePlay
