#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/LineRenderer.h"

namespace Tavrin::GamePlay {

/// Drawing order of the skills' pieces in the battlefield.
struct SkillSorting {
  static constexpr int GROUND_MARK = -20;  // shadows and scorch marks, under the enemies
  static constexpr int GUIDE = 45;         // over the heroes
  static constexpr int FIELD = 55;
  static constexpr int SHELL = 58;
  static constexpr int BLAST = 60;
  static constexpr int SPARKS = 62;
};

/// A child drawing a circle of `radius` world units (at the child's scale 1) as a thick line.
engine::LineRenderer& AddRing(engine::GameObject& parent, std::string name, float radius, float width,
                              engine::Color color, int sortingOrder);

}  // namespace Tavrin::GamePlay
