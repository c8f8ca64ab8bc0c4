/*
 * Turns a unit's height below topY into its picture's sorting order after each update, clamped to
 * range steps above baseOrder.
 */
#include "game/battle/view/DepthSort.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Tavrin::GamePlay {

void DepthSort::LateUpdate() {
  engine::WorldDrawable* drawable = picture.Get();
  if (!drawable) return;
  const float steps = (topY - transform().GetPosition().y) * stepsPerUnit;
  drawable->sortingOrder = baseOrder + std::clamp(static_cast<int>(steps), 0, range);
}

}  // namespace Tavrin::GamePlay
