#pragma once

namespace engine {
class SdlApp;
}

namespace engine::platform {

/// The app the browser's frame loop runs; none before the game starts.
SdlApp* RunningApp();

}  // namespace engine::platform
