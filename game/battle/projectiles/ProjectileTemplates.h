#pragma once
#include "game/data/tables/UnitBaseInfo.h"

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

namespace Tavrin::GamePlay {

/// Template paths of the projectiles and effects registered here.
struct ProjectilePaths {
  static constexpr const char* BOW_ARROW = "Projectiles/BowArrow";
  static constexpr const char* TAP_SHOT = "Projectiles/TapShot";
  static constexpr const char* HIT_SPARK = "Prefabs/VFX/HitSpark";  // a player shot meets an enemy
  static constexpr const char* HIT_DUST = "Prefabs/VFX/HitDust";    // an enemy shot meets the wall
  static constexpr const char* TAP_FLASH = "Prefabs/VFX/TapFlash";
  static constexpr const char* DAMAGE_TEXT = "Prefabs/VFX/DamageText";
};

/// Registers the bow's arrow, the tap shot, every projectile the enemy table
/// names (a kind without a look of its own gets a plain one, logged), their
/// hit effects and the floating damage number.
void RegisterProjectileTemplates(engine::Resources& resources, const Data::EnemyBaseData& enemies);

/// The tap shot's launcher, as a child of `parent` at its origin; it aims at
/// the enemy closest to that place. Needs RegisterProjectileTemplates first.
engine::GameObject* CreateAttackingTap(engine::GameObject& parent);

}  // namespace Tavrin::GamePlay
