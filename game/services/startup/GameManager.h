#pragma once
#include "engine/core/Component.h"
#include "game/common/SingleInstance.h"

namespace Tavrin::GamePlay {

/// Sets the device frame rate from the player's battery-saving setting: at the
/// start, once the player's data is in, and whenever the setting changes.
class GameManager : public engine::Component, public Game::SingleInstance<GameManager, Game::Creation::ON_DEMAND> {
 public:
  static constexpr int SAVING_FRAME_RATE = 30;
  static constexpr int FULL_FRAME_RATE = 120;

  bool isSetFrameRate = false;

  /// 30 frames a second with battery saving on, 120 otherwise.
  void UpdateTargetFrameRate();
};

}  // namespace Tavrin::GamePlay
