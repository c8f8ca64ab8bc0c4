/*
 * Builds ring outlines for skills as line renderers on new child objects.
 */
#include "game/battle/skills/SkillShapes.h"

#include <cmath>

#include "game/battle/projectiles/TemplateKit.h"

namespace Tavrin::GamePlay {
namespace {
constexpr int RING_SEGMENTS = 48;
}

engine::LineRenderer& AddRing(engine::GameObject& parent, std::string name, float radius, float width,
                              engine::Color color, int sortingOrder) {
  auto* line = AddChild(parent, std::move(name)).AddComponent<engine::LineRenderer>();
  line->useLocalSpace = true;
  line->width = width;
  line->color = color;
  line->endColor = color;
  line->sortingOrder = sortingOrder;
  line->points.reserve(RING_SEGMENTS + 1);
  // The inclusive bound gives 49 points, 7.5 degrees apart. The last falls on the first and closes
  // the circle.
  for (int i = 0; i <= RING_SEGMENTS; ++i) {
    const float a = 2 * 3.14159265f * static_cast<float>(i) / RING_SEGMENTS;
    // Points are local to the child, so scaling the child resizes the ring: radius 2 at scale 0.5
    // draws a radius of 1.
    line->points.push_back({radius * std::cos(a), radius * std::sin(a), 0});
  }
  return *line;
}

}  // namespace Tavrin::GamePlay
