#pragma once

namespace engine {
class SdlApp;
}

namespace engine::platform {

/// The app the browser's frame loop runs; none before the game starts.
SdlApp* RunningApp();

/// How long the app's steps took since the last call (the engine's own work, not the browser's
/// drawing or waiting for the next frame), for the benchmark page.
struct StepTimes {
  int steps = 0;
  double meanMs = 0;
  double worstMs = 0;
};
StepTimes TakeStepTimes();

}  // namespace engine::platform
