/*
 * Fills a projectile's root from its look: physics body, trigger, optional trail and picture, and
 * then connects these parts to the controller it was given. The body and collider sit on the root
 * and the picture on its own object, so resizing the picture leaves the hit radius alone.
 */
#include "game/battle/projectiles/ProjectileBuild.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/projectiles/TemplateKit.h"
#include "game/battle/projectiles/TrailAutoClear.h"

namespace Tavrin::GamePlay {

ProjectileController& BuildProjectile(engine::GameObject& root, const ProjectileLook& look,
                                      ProjectileController& controller) {
  root.layer = BattleLayers::PROJECTILE;
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0);  // a straight flight: the impulse alone carries it
  auto* trigger = root.AddComponent<engine::CircleCollider2D>();
  trigger->SetRadius(look.radius);
  trigger->SetTrigger(true);

  // A fully transparent trail colour means no trail, and then neither trail component is added.
  if (look.trail.a > 0) {
    auto* trail = root.AddComponent<engine::TrailRenderer>();
    trail->color = look.trail;
    trail->width = look.trailWidth;
    trail->time = 0.2f;
    // One step below the projectile, so the picture covers the start of its trail.
    trail->sortingOrder = BattleSorting::PROJECTILE - 1;
    root.AddComponent<TrailAutoClear>()->trail = trail;
  }
  engine::SpriteRenderer& picture =
      AddSprite(root, "Sprite", look.sprite, look.height, BattleSorting::PROJECTILE, look.tint);
  picture.flipY = look.flipY;
  // Reads maxScale from the controller, so a different value must be set before this call.
  if (look.usingScale) picture.transform().localScale = {controller.maxScale, controller.maxScale, 1};

  controller.rig = body;
  controller.sprite = &picture.gameObject();
  controller.type = look.type;
  controller.despawnOnTriggerEnemy = look.despawnOnHit;
  controller.usingScale = look.usingScale;
  controller.hitVFX = look.hitVFX;
  return controller;
}

}  // namespace Tavrin::GamePlay
