#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangular hit area centred on the offset, turned with its object.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  /// Sizes at or below zero are refused with a warning.
  void SetSize(Vec2 size);

 protected:
  b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const ShapeFrame& frame) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
