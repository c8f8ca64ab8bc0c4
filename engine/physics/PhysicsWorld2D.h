#pragma once
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/TriggerTracker.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// The engine's 2D physics: a Box2D world stepped on every fixed step (so a
/// time scale of 0 stops it). Each step: bodies take the poses game code gave
/// their objects, Box2D steps, moved bodies write their poses back, then the
/// trigger overlaps that began are reported to both objects' components
/// (OnTriggerEnter2D), ordered by when the colliders entered the world, skipping any
/// object destroyed or deactivated in the meantime. Gravity is zero unless set.
class PhysicsWorld2D final : public EngineSystem {
 public:
  PhysicsWorld2D();
  ~PhysicsWorld2D() override;
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  /// The engine's physics; the first use adds it to the engine.
  static PhysicsWorld2D& Of(Engine& engine);
  static PhysicsWorld2D& Current() { return Of(Engine::Current()); }

  void FixedStep(float dt) override;
  /// Moves every body whose object game code has moved. Queries do this first,
  /// so they always see the objects where they are now. Cost: one world-pose
  /// look-up per body, plus a broad-phase move for each body that moved.
  void SyncTransforms();
  /// Queries sync first (the default). A scene running many queries a step
  /// turns this off and calls SyncTransforms once before them.
  bool autoSyncTransforms = true;

  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);
  CollisionMatrix& collisionMatrix() { return matrix_; }
  /// True inside Box2D's step, when bodies must not be created or destroyed.
  bool IsStepping() const { return stepping_; }
  b2World& box2d() { return world_; }

  /// The collider a fixture of this world belongs to.
  static Collider2D* ColliderOf(const b2Fixture* fixture);
  /// The object's physics layer; a layer outside 0..31 counts as 0 (logged once).
  static int LayerOf(const GameObject& object);

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  // Box2D pairs that are not triggers, filtered by the collision matrix.
  class SolidFilter final : public b2ContactFilter {
   public:
    explicit SolidFilter(const CollisionMatrix& matrix) : matrix_(matrix) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

   private:
    const CollisionMatrix& matrix_;
  };

  void Attach(Collider2D& collider);
  void Detach(Collider2D& collider);
  void AddBody(Rigidbody2D& rb);
  /// With `reattach`, colliders it carried and still active move to the next carrier.
  void RemoveBody(Rigidbody2D& rb, bool reattach);
  void Link(BodyLink& link, b2Body* body, GameObject& owner);
  void Unlink(BodyLink& link);
  static Rigidbody2D* CarrierOf(GameObject& object);
  void WriteBackMovedBodies();
  void ReportTriggers();

  b2World world_;
  CollisionMatrix matrix_;
  SolidFilter filter_{matrix_};
  std::vector<BodyLink*> links_;
  std::vector<Collider2D*> attached_;
  std::vector<Collider2D*> moving_;  // colliders changing carrier; kept to avoid allocations
  TriggerTracker triggers_;
  std::uint64_t nextAttachOrder_ = 1;
  bool stepping_ = false;
};

}  // namespace engine
