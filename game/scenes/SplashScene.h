#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace Tavrin {

inline constexpr std::string_view SPLASH_SCENE = "Splash";

/// The start scene: the long-lived managers in the order the start needs them
/// (player data, remote configuration, sound, adverts, network time), then
/// the splash screen that waits for the player data and leads to the lobby.
void BuildSplashScene(engine::Scene& scene);

}  // namespace Tavrin
