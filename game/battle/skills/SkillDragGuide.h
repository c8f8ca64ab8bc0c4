#pragma once
#include "game/battle/skills/SkillGuide.h"

namespace Tavrin::GamePlay {

/// A marker the player drags onto the spot to hit. `_target` follows the
/// finger; `_dragTargetSprite` (on it) is the aimed point.
class SkillDragGuide : public SkillGuide {
 public:
  engine::Ref<engine::GameObject> _dragTargetSprite;

  void ShowGuide(std::function<void()> releaseAction) override;
  engine::Vec3 GetTargetPos() const override;
  /// Only puts the marker back: an open drag guide stays open and still casts on release.
  void Reset() override;

 protected:
  void Aim(engine::Vec3 pointer) override;

 private:
  void MarkerHome();
};

}  // namespace Tavrin::GamePlay
