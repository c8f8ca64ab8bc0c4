#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyLink.h"

namespace engine {

class PhysicsWorld2D;

/// Dynamic bodies are moved by the step (forces, gravity, impulses, contacts)
/// and write their pose back to the transform; kinematic bodies move by their
/// velocity only and follow the transform when game code moves it; static
/// bodies stay where their transform puts them.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// Force: applied over the next step. Impulse: an instant change of momentum.
enum class ForceMode2D { Force, Impulse };

/// Gives its object (and the colliders on it and below it) one physical body.
/// The body exists while the component is enabled on an active object; a
/// deactivated body is removed, so a pooled object starts again at rest.
/// Contacts never spin a body: it turns only by its angular velocity.
class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float mass() const { return mass_; }
  /// Masses at or below zero are refused with a warning.
  void SetMass(float mass);
  /// Linear damping: the share of velocity lost per second, roughly.
  float drag() const { return drag_; }
  void SetDrag(float drag);

  Vec2 velocity() const;
  /// On a body that is not simulated yet, the velocity it will start with.
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);

  /// Ignored with a warning while the body is not simulated (inactive object).
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  /// In the physics world: enabled on an active object.
  bool simulated() const { return link_.body != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  void ApplyMass();
  b2BodyDef MakeBodyDef() const;  // placement is the world's

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1;
  float mass_ = 1;
  float drag_ = 0;
  Vec2 velocity_{};            // while not simulated
  float angularVelocity_ = 0;  // while not simulated, degrees per second
  PhysicsWorld2D* world_ = nullptr;
  BodyLink link_;
};

}  // namespace engine
