#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace Tavrin::GamePlay {

/// A hero's muzzle flash: shows its effect for a moment, then goes back to the
/// pool it came from.
class HeroMuzzle : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _mainParticle;
  std::string _poolName = "VFX";
  float despawnDuration = 0.5f;  // game seconds

  HeroMuzzle();

  /// Shows the flash along this object's up and returns it to `poolName` afterwards.
  void DoShoot(std::string_view poolName);
  void Despawn();

 private:
  engine::Routine IEDespawn();
  engine::RoutineHandle pendingDespawn_;
  engine::RoutineRoom despawnRoom_;  // every flash of a pool may be on screen at once
};

}  // namespace Tavrin::GamePlay
