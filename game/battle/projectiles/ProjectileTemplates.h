#pragma once
#include "game/battle/projectiles/ProjectileBuild.h"
#include "game/battle/projectiles/TemplateKit.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tavrin::GamePlay {

/// Template paths of the projectiles and their effects.
struct ProjectilePaths {
  static constexpr const char* BOW_ARROW = "Projectiles/BowArrow";
  static constexpr const char* TAP_SHOT = "Projectiles/TapShot";
  static constexpr const char* HIT_SPARK = "Prefabs/VFX/HitSpark";  // a player shot meets an enemy
  static constexpr const char* HIT_DUST = "Prefabs/VFX/HitDust";    // an enemy shot meets the wall
  static constexpr const char* TAP_FLASH = "Prefabs/VFX/TapFlash";
  static constexpr const char* DAMAGE_TEXT = "Prefabs/VFX/DamageText";
};

// The builds of the templates at those paths and of every enemy shot.

/// A pooled burst that goes back to its pool once it has played.
void BuildHitEffect(engine::GameObject& root, const BurstLook& look);
/// A plain shot: the tap's, an enemy's.
void BuildShot(engine::GameObject& root, const ProjectileLook& look);
/// The bow's arrow, whose picture follows the bow's evolution stage.
void BuildBowArrow(engine::GameObject& root, ProjectileLook look);
/// The floating damage number.
void BuildDamageText(engine::GameObject& root);

/// The tap shot's launcher, as a child of `parent` at its origin; it aims at
/// the enemy closest to that place. Needs the battle's templates registered first.
engine::GameObject* CreateAttackingTap(engine::GameObject& parent);

}  // namespace Tavrin::GamePlay
