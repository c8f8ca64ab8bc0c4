#pragma once
#include <algorithm>

#include "engine/render/WorldDrawable.h"

namespace Tavrin::GamePlay {

/// Draws a unit in front of the units above it on the screen: its picture's
/// sorting order grows by `stepsPerUnit` for each world unit it stands below `topY`.
struct DepthSort {
  int baseOrder = 10;
  int range = 24;  // orders used from the top of the field to the wall
  float topY = 9.5f;
  float stepsPerUnit = 1.5f;

  void Apply(engine::WorldDrawable& picture, float y) const {
    picture.sortingOrder = baseOrder + std::clamp(static_cast<int>((topY - y) * stepsPerUnit), 0, range);
  }
};

}  // namespace Tavrin::GamePlay
