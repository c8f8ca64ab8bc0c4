#pragma once
#include "game/battle/BattleLooks.h"
#include "game/data/tables/HeroBaseData.h"
#include "game/data/tables/UnitBaseInfo.h"

namespace engine {
class Resources;
}

namespace Tavrin::Scenes {

/// What the battle's templates are made from.
struct BattleTemplateSources {
  const GamePlay::BattleLooks& looks;
  const Data::HeroBaseData& heroes;
  const Data::EnemyBaseData& enemies;
  int enemyLayer;  // of the enemies' hit areas
};

/// Registers every template of the battle under its path, the one place that names them: the hit
/// effects, the shots (the bow's, the tap's and every one the enemy table names; a shot without a
/// look of its own gets a plain one, logged), the floating damage number, the skills, each hero of
/// the table with its muzzle flash, each enemy kind, and the field's own effects. The looks are
/// copied: the templates keep them for as long as they are registered.
void RegisterBattleTemplates(engine::Resources& resources, const BattleTemplateSources& sources);

}  // namespace Tavrin::Scenes
