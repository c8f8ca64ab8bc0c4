#pragma once
#include "game/common/SceneNames.h"

namespace engine {
class SceneManager;
}

namespace Tavrin {

/// Registers the battle scene "GamePlay". Each load registers the battle's
/// templates (enemies "Enemies/E{id}" from the enemy table, heroes, projectiles,
/// effects) on the current engine's resources and builds the scene from
/// Resources/Layout/GamePlay.json.
void RegisterGamePlayScene(engine::SceneManager& scenes);

}  // namespace Tavrin
