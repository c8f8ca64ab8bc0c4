#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  if (!(radius > 0)) {
    Log::Warning("CircleCollider2D on \"{0}\": radius {1} refused, it must be above 0", gameObject().name, radius);
    return;
  }
  radius_ = radius;
  Reshape();
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, const ShapeFrame& frame) const {
  b2CircleShape shape;
  const Vec2 centre = frame.Place(offset());
  shape.m_p.Set(centre.x, centre.y);
  // A scale of 0 would make a point that nothing can touch; keep a sliver.
  shape.m_radius = std::max(radius_ * std::max(std::fabs(frame.scale.x), std::fabs(frame.scale.y)), 1e-4f);
  def.shape = &shape;
  return body.CreateFixture(&def);
}

}  // namespace engine
