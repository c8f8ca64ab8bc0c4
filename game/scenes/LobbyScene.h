#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace Tavrin {

inline constexpr std::string_view LOBBY_SCENE = "Lobby";

/// The lobby: the status bar, the five tabs with their screens (the home tab
/// first), the chapter popup, the world map and the side panels.
void BuildLobbyScene(engine::Scene& scene);

}  // namespace Tavrin
