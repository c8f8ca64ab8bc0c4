/*
 * Keeps a body's settings in fields and copies them to a Box2D body while the physics world has
 * one for this component. Enabling asks the world for that body, disabling gives it up, and
 * link_.body is null in between. Without a body the setters only store, and MakeBodyDef carries
 * the stored values into the next one. Mass has no place in a body definition, so ApplyMass sets
 * it on the live body.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (world_ && link_.body) world_->RemoveBody(*this, false);
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Current().AddBody(*this); }

void Rigidbody2D::OnDisable() {
  if (world_ && link_.body) world_->RemoveBody(*this, true);
  // Cleared after the removal, so a velocity from the last life is not carried into the next body;
  // one set while disabled still is.
  velocity_ = {};
  angularVelocity_ = 0;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  type_ = type;
  if (!link_.body) return;
  // SetType makes Box2D recompute the mass from the fixtures, so the chosen mass has to be put
  // back afterwards.
  link_.body->SetType(ToBox2D(type));
  ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (link_.body) link_.body->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
  // Written as a negated test so that NaN is refused too.
  if (!(mass > 0)) {
    Log::Warning("Rigidbody2D on \"{0}\": mass {1} refused, it must be above 0", gameObject().name, mass);
    return;
  }
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag < 0 ? 0 : drag;
  if (link_.body) link_.body->SetLinearDamping(drag_);
}

Vec2 Rigidbody2D::velocity() const {
  if (!link_.body) return velocity_;
  const b2Vec2 v = link_.body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (link_.body)
    link_.body->SetLinearVelocity({velocity.x, velocity.y});
  else
    velocity_ = velocity;
}

float Rigidbody2D::angularVelocity() const {
  return link_.body ? link_.body->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (link_.body)
    link_.body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
  else
    angularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!link_.body) {
    Log::Warning("Rigidbody2D on \"{0}\": force ignored, the body is not simulated (inactive object)",
                 gameObject().name);
    return;
  }
  // With mass 2, an impulse of 6 changes the velocity by 3 at once, while a force of 6 needs a
  // second of steps for that.
  if (mode == ForceMode2D::Impulse)
    link_.body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else
    link_.body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::ApplyMass() {
  if (!link_.body || type_ != RigidbodyType2D::Dynamic) return;
  // No rotational inertia: contacts push the body but never spin it.
  b2MassData data;
  data.mass = mass_;
  data.center.SetZero();
  data.I = 0;
  link_.body->SetMassData(&data);
}

b2BodyDef Rigidbody2D::MakeBodyDef() const {
  b2BodyDef def;
  def.type = ToBox2D(type_);
  def.gravityScale = gravityScale_;
  def.linearDamping = drag_;
  def.linearVelocity.Set(velocity_.x, velocity_.y);
  def.angularVelocity = angularVelocity_ * kDeg2Rad;
  return def;
}

}  // namespace engine
