#include "game/battle/skills/SkillDirectionGuide.h"

#include "engine/core/GameObject.h"
#include "game/ui/helpers/Utils.h"

namespace Tavrin::GamePlay {

void SkillDirectionGuide::OnEnable() { transform().localRotation = 0; }

void SkillDirectionGuide::Aim(engine::Vec3 pointer) {
  const float angle = Helpers::Utils::GetDirection(transform().GetPosition().xy(), pointer.xy());
  // Beyond the limits it keeps its last allowed angle rather than clamping.
  if (angle >= _minAngle && angle <= _maxAngle) transform().SetRotation(angle);
}

engine::Vec3 SkillDirectionGuide::GetTargetPos() const {
  const engine::GameObject* target = _target.Get();
  return target ? target->transform().GetPosition() : transform().GetPosition();
}

}  // namespace Tavrin::GamePlay
