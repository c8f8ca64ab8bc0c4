#pragma once
#include <functional>
#include <string_view>

#include "engine/anim/ClipRef.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrin::GamePlay {

/// Drives a unit's skeleton through its four animations and turns the
/// skeleton's launch event into the unit's ranged attack.
class UnitAnimation : public engine::Component {
 public:
  // The clips and the event every unit's skeleton has.
  static constexpr std::string_view IDLE_ANIM = "idle";
  static constexpr std::string_view MOVE_ANIM = "move";
  static constexpr std::string_view ATTACK_ANIM = "attack";
  static constexpr std::string_view DIE_ANIM = "die";
  static constexpr std::string_view RANGE_ATTACK_EVENT = "launch";

  engine::Ref<engine::SkeletonAnimation> skeleton;  // the unit's own when not set
  std::function<void()> rangeAtkAction;

  /// Switch to the loop unless it already plays; the loop's length, or 0 when nothing changed.
  float SetIdle() { return SetLoop(idle_); }
  float SetMove() { return SetLoop(move_); }
  /// Restart the one-shot; its length.
  float SetAttack() { return SetOnce(attack_); }
  float SetDie() { return SetOnce(die_); }

  void Awake() override;
  void OnDestroy() override;

 private:
  float SetLoop(engine::ClipRef& clip);
  float SetOnce(engine::ClipRef& clip);
  engine::SkeletonAnimation* Skeleton();

  int listener_ = 0;
  engine::ClipRef idle_{std::string(IDLE_ANIM)};
  engine::ClipRef move_{std::string(MOVE_ANIM)};
  engine::ClipRef attack_{std::string(ATTACK_ANIM)};
  engine::ClipRef die_{std::string(DIE_ANIM)};
};

}  // namespace Tavrin::GamePlay
