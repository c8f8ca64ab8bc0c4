#pragma once
#include <string_view>

namespace engine {
class SceneManager;
}

namespace Tavrin {

inline constexpr std::string_view GAMEPLAY_SCENE = "GamePlay";

/// Registers the battle scene "GamePlay". Each load registers the battle's
/// templates (enemies "Enemies/E{id}" from the enemy table, heroes, projectiles,
/// effects) on the current engine's resources and builds the scene from
/// Resources/Layout/GamePlay.json.
void RegisterGamePlayScene(engine::SceneManager& scenes);

}  // namespace Tavrin
