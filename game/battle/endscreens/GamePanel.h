#pragma once
#include "engine/core/Component.h"

namespace Tavrin::GamePlay {

/// Base of the battle's end screens: shown (optionally popping in from a
/// little smaller) and closed.
class GamePanel : public engine::Component {
 public:
  static constexpr float START_SCALE = 0.8f;
  static constexpr float SCALE_SECONDS = 0.2f;

  bool usingScale = true;

  virtual void Show();
  virtual void Close();
};

}  // namespace Tavrin::GamePlay
