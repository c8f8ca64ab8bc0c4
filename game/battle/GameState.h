#pragma once

namespace Tavrin::GamePlay {

/// The battle state. Both result states share the value 3, so a test for one matches the other.
enum class GameState : int {
  PREPARING = 0,  // scene created, pools being prepared, or leaving the scene
  PLAYING = 1,    // waves run, units act, taps and the wave clock count
  PAUSING = 2,    // declared only: pausing just stops the time scale
  SHOWING_RESULT_SUCCESS = 3,
  SHOWING_RESULT_FAIL = 3,
};

}  // namespace Tavrin::GamePlay
