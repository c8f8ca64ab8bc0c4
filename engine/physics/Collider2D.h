#pragma once
#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/BodyLink.h"

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

/// Where a collider's object sits in the space of the body its shape joins.
struct ShapeFrame {
  Vec2 position{};
  float rotation = 0;  // degrees
  Vec2 scale{1, 1};    // the object's lossy scale, baked into the shape

  /// A point of the object's local space in body space.
  Vec2 Place(Vec2 local) const;
};

/// A 2D hit area on its object's layer. It joins the body of the nearest
/// Rigidbody2D on its object or above it; without one it gets a static body of
/// its own that follows the object's transform. A trigger reports overlaps to
/// the components of both objects (OnTriggerEnter2D) and never pushes back.
/// Shape, offset and scale are read when the collider is enabled or reshaped.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);

  /// The rigid body this collider moves with; nullptr when it stands alone.
  Rigidbody2D* attachedRigidbody() const;
  /// In the physics world: enabled on an active object.
  bool IsAttached() const { return fixture_ != nullptr; }
  /// The Box2D fixture while attached, for the physics world's own passes.
  b2Fixture* fixture() const { return fixture_; }
  /// When it entered the physics world, counted anew on every enable: a pooled
  /// collider that comes back is the newest, whenever it was made. Trigger reports
  /// and query ties follow it, so they hang on what happened, not on a pool's stock.
  std::uint64_t attachOrder() const { return attachOrder_; }

  bool OverlapPoint(Vec2 worldPoint) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider2D();
  /// Adds this collider's shape, placed by `frame`, to `body`.
  virtual b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const ShapeFrame& frame) const = 0;
  /// Rebuilds the shape after a change of size.
  void Reshape();

 private:
  friend class PhysicsWorld2D;

  Vec2 offset_{};
  bool isTrigger_ = false;
  std::uint64_t attachOrder_ = 0;
  PhysicsWorld2D* world_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  Ref<Rigidbody2D> rigidbody_;
  BodyLink ownBody_;  // used when no rigid body carries this collider
  std::size_t attachedSlot_ = 0;
};

}  // namespace engine
