#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// A round hit area; the radius grows with the larger of the object's x and y scales.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  /// Radii at or below zero are refused with a warning.
  void SetRadius(float radius);

 protected:
  b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const ShapeFrame& frame) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
