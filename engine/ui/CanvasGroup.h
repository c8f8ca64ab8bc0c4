#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

/// Settings for everything below an object on a canvas: alpha multiplies down
/// the tree; `interactable` false turns the controls below off; `blocksRaycasts`
/// false lets the pointer pass through the graphics below.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  /// Whether every enabled group on `object` and above it allows interaction.
  static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine::ui
