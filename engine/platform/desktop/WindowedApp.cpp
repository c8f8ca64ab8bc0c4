/*
 * Opens the app's window, then runs the game in it until the loop ends.
 */
#include "engine/platform/WindowedApp.h"

#include "engine/app/SdlApp.h"

namespace engine::platform {

std::optional<int> RunWindowed(const AppOptions& options, const std::function<void(Engine&)>& startGame) {
  SdlApp app(options);
  if (!app.Open()) return std::nullopt;
  return app.Run(startGame);
}

}  // namespace engine::platform
