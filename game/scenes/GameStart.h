#pragma once

namespace engine {
class Engine;
}

namespace Tavrin {

/// Makes the game on `engine`: wires the services the player data, the
/// battle and the screens call on each other, registers the scenes "Splash",
/// "Lobby" and "GamePlay" and the lobby's shared templates, and loads "Splash".
void RegisterScenesAndStart(engine::Engine& engine);

}  // namespace Tavrin
