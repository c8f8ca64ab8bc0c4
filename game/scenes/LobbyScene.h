#pragma once
#include "game/common/SceneNames.h"

namespace engine {
class Scene;
}

namespace Tavrin {

/// The lobby: the status bar, the five tabs with their screens (the home tab
/// first), the chapter popup, the world map and the side panels.
void BuildLobbyScene(engine::Scene& scene);

}  // namespace Tavrin
