#pragma once
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Tavrin::GamePlay {

/// A hit effect that goes back to the shared effect pool a moment after each spawn.
class HitFXController : public engine::Component {
 public:
  float despawnDuration = 0.5f;  // game seconds

  void OnEnable() override;

 private:
  engine::Routine IEDespawn();
};

}  // namespace Tavrin::GamePlay
