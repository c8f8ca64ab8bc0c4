#pragma once
#include "game/battle/skills/SkillGuide.h"

namespace Tavrin::GamePlay {

/// A guide that turns about its own position towards the finger, within
/// [_minAngle, _maxAngle]; `_target` is a child along its direction, the aimed point.
class SkillDirectionGuide : public SkillGuide {
 public:
  engine::Vec3 GetTargetPos() const override;

  void OnEnable() override;

 protected:
  void Aim(engine::Vec3 pointer) override;
};

}  // namespace Tavrin::GamePlay
