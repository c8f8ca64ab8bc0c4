/*
 * Ties a collider's life to the physics world: enabling attaches it, disabling or destroying
 * detaches it, and a changed shape setting goes through Reshape. While detached, setters just
 * store their value, and the next attach reads it.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
// Scales, then turns, then shifts: (1, 0) with scale 2, rotation 90 and position (5, 0) lands on
// (5, 2).
Vec2 ShapeFrame::Place(Vec2 local) const {
  const float r = rotation * kDeg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  const Vec2 scaled{local.x * scale.x, local.y * scale.y};
  return {position.x + scaled.x * c - scaled.y * s, position.y + scaled.x * s + scaled.y * c};
}

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
  if (world_ && fixture_) world_->Detach(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return rigidbody_.Get(); }

void Collider2D::OnEnable() {
  PhysicsWorld2D& world = PhysicsWorld2D::Current();
  if (!IsAttached()) attachOrder_ = world.nextAttachOrder_++;  // a reshape or a change of carrier keeps it
  world.Attach(*this);
}

void Collider2D::OnDisable() {
  if (world_) world_->Detach(*this);
}

void Collider2D::Reshape() {
  if (!world_ || !fixture_) return;
  PhysicsWorld2D& world = *world_;
  // Detach must come first, since Attach returns at once while a fixture exists.
  world.Detach(*this);
  world.Attach(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  Reshape();
}

void Collider2D::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  Reshape();
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  if (!world_ || !fixture_) return false;
  world_->SyncTransforms();
  return fixture_->TestPoint({worldPoint.x, worldPoint.y});
}

}  // namespace engine
