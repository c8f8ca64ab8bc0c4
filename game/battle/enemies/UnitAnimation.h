#pragma once
#include <functional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrin::GamePlay {

/// Drives a unit's skeleton through its four animations and turns the
/// skeleton's launch event into the unit's ranged attack.
class UnitAnimation : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> skeleton;  // the unit's own when not set
  std::string idleAnim = "idle";
  std::string moveAnim = "move";
  std::string atkAnim = "attack";
  std::string dieAnim = "die";
  std::string rangeAtkEvent = "launch";
  std::function<void()> rangeAtkAction;

  /// Switch to the loop unless it already plays; the loop's length, or 0 when nothing changed.
  float SetIdle() { return SetLoop(idleAnim); }
  float SetMove() { return SetLoop(moveAnim); }
  /// Restart the one-shot; its length.
  float SetAttack() { return SetOnce(atkAnim); }
  float SetDie() { return SetOnce(dieAnim); }

  void Awake() override;
  void OnDestroy() override;

 private:
  float SetLoop(const std::string& name);
  float SetOnce(const std::string& name);
  engine::SkeletonAnimation* Skeleton();

  int listener_ = 0;
};

}  // namespace Tavrin::GamePlay
