#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Tavrin::GamePlay {

/// Colours a unit's skeleton for a moment when it is hit (and through its death).
class SkeletonTint : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> skeleton;  // the unit's own when not set
  engine::Color defaultColor = engine::Color::White();
  engine::Color hitColor{255, 90, 90, 255};
  float hitDuraiton = 0.3f;  // game seconds
  bool isShowing = false;

  /// The hit colour for hitDuraiton seconds, restarting a tint that shows.
  void Takehit() { Takehit(hitDuraiton, true); }
  /// The hit colour for `duration` seconds (<= 0: hitDuraiton); `force` restarts a running tint.
  void Takehit(float duration, bool force);
  /// Back to the default colour at once.
  void Reset();

  void Awake() override;
  void Update() override;

 private:
  void Paint(engine::Color color);
  float left_ = 0;
};

}  // namespace Tavrin::GamePlay
