#pragma once
#include "game/ui/helpers/Singleton.h"

namespace Tavrin::GamePlay {

/// Sets the device frame rate from the player's battery-saving setting.
class GameManager : public Helpers::Singleton<GameManager> {
 public:
  static constexpr int SAVING_FRAME_RATE = 30;
  static constexpr int FULL_FRAME_RATE = 120;

  bool isSetFrameRate = false;

  /// 30 frames a second with battery saving on, 120 otherwise.
  void UpdateTargetFrameRate();
};

}  // namespace Tavrin::GamePlay
