/*
 * Moves a marker to the finger's world point and reports the position of the sprite as the aim.
 * The marker's home is the local origin of its parent, and it returns there on opening and on
 * reset.
 */
#include "game/battle/skills/SkillDragGuide.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace Tavrin::GamePlay {

void SkillDragGuide::MarkerHome() {
  if (engine::GameObject* marker = _target.Get()) marker->transform().localPosition = {};
}

void SkillDragGuide::ShowGuide(std::function<void()> releaseAction) {
  // Done before the base call makes the guide visible, so the marker does not appear at the
  // previous aim.
  MarkerHome();
  SkillGuide::ShowGuide(std::move(releaseAction));
}

void SkillDragGuide::Reset() { MarkerHome(); }

void SkillDragGuide::Aim(engine::Vec3 pointer) {
  if (engine::GameObject* marker = _target.Get()) marker->transform().SetPosition(pointer);
}

engine::Vec3 SkillDragGuide::GetTargetPos() const {
  const engine::GameObject* sprite = _dragTargetSprite.Get();
  return sprite ? sprite->transform().GetPosition() : transform().GetPosition();
}

}  // namespace Tavrin::GamePlay
