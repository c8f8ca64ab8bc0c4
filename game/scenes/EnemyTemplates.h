#pragma once
#include "game/data/tables/UnitBaseInfo.h"

namespace engine {
class Resources;
}

namespace Tavrin::Scenes {

/// Registers "Enemies/E{id}" for every kind of the enemy table: its behaviour
/// and health with the kind's numbers, its animated picture, health bar,
/// shadow and hit area on `enemyLayer`. Ranged kinds take the projectile
/// template their row names, so projectiles are registered first.
void RegisterEnemyTemplates(engine::Resources& resources, const Data::EnemyBaseData& enemies, int enemyLayer);

}  // namespace Tavrin::Scenes
