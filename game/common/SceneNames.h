#pragma once
#include <string_view>

namespace Tavrin {

/// The game's three scenes, by the names they are registered and loaded under.
inline constexpr std::string_view SPLASH_SCENE = "Splash";
inline constexpr std::string_view LOBBY_SCENE = "Lobby";
inline constexpr std::string_view GAMEPLAY_SCENE = "GamePlay";

}  // namespace Tavrin
