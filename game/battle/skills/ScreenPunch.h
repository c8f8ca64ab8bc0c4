#pragma once

namespace Tavrin::GamePlay {

/// Shakes the battle camera for a blast's punch. A new punch first settles
/// the running one, so the camera always comes back to where it stood.
void PunchScreen(float strength, float seconds);

}  // namespace Tavrin::GamePlay
