#pragma once
#include "game/common/SceneNames.h"

namespace engine {
class Scene;
}

namespace Tavrin {

/// The start scene: the long-lived managers in the order the start needs them
/// (player data, remote configuration, sound, adverts, network time), then
/// the splash screen that waits for the player data and leads to the lobby.
void BuildSplashScene(engine::Scene& scene);

}  // namespace Tavrin
