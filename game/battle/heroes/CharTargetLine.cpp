/*
 * Draws a two-point world-space line from where the character stood on enabling to its target,
 * with a coroutine that keeps moving only the far end.
 */
#include "game/battle/heroes/CharTargetLine.h"

#include "engine/core/GameObject.h"

namespace Tavrin::GamePlay {

void CharTargetLine::OnEnable() {
  engine::LineRenderer* line = _line.Get();
  engine::GameObject* from = _char.Get();
  if (!line || !from) return;
  line->useLocalSpace = false;
  line->points.assign(2, from->transform().GetPosition());
  StartCoroutine(IEFollow());
}

engine::Routine CharTargetLine::IEFollow() {
  for (;;) {
    engine::LineRenderer* line = _line.Get();
    if (!line || line->points.size() < 2) co_return;
    // With no target the far end stays where it was last put.
    if (engine::GameObject* target = _target.Get()) line->points.back() = target->transform().GetPosition();
    co_await engine::WaitForSeconds{_delay};
  }
}

}  // namespace Tavrin::GamePlay
