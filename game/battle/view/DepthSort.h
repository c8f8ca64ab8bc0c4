#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/WorldDrawable.h"

namespace Tavrin::GamePlay {

/// Draws a unit in front of the units above it on the screen: its picture's
/// sorting order grows as it walks down.
class DepthSort : public engine::Component {
 public:
  engine::Ref<engine::WorldDrawable> picture;
  int baseOrder = 10;
  int range = 24;       // orders used from the top of the field to the wall
  float topY = 9.5f;    // world y where the order is baseOrder
  float stepsPerUnit = 1.5f;

  void LateUpdate() override;
};

}  // namespace Tavrin::GamePlay
