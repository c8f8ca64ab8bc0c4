/*
 * Turns a size and an offset into a Box2D polygon, on attach and again after each accepted size
 * change.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  // Written as a negation so that NaN is refused as well.
  if (!(size.x > 0) || !(size.y > 0)) {
    Log::Warning("BoxCollider2D on \"{0}\": size {1} x {2} refused, both sides must be above 0", gameObject().name,
                 size.x, size.y);
    return;
  }
  size_ = size;
  Reshape();
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, const ShapeFrame& frame) const {
  // Box2D refuses boxes without area; a scale of 0 keeps a sliver instead.
  const float hx = std::max(size_.x * std::fabs(frame.scale.x) * 0.5f, 1e-3f);
  // SetAsBox takes half sides: height 2 under a y scale of -3 gives 3, the sign of a mirrored
  // scale dropped.
  const float hy = std::max(size_.y * std::fabs(frame.scale.y) * 0.5f, 1e-3f);
  const Vec2 centre = frame.Place(offset());
  b2PolygonShape shape;
  shape.SetAsBox(hx, hy, {centre.x, centre.y}, frame.rotation * kDeg2Rad);
  def.shape = &shape;
  return body.CreateFixture(&def);
}

}  // namespace engine
