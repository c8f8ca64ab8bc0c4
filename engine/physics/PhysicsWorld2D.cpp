/*
 * Keeps a Box2D world and the objects' transforms in agreement. Attach and AddBody create fixtures
 * and bodies, and the matching removals keep two lists dense: links_ for bodies that follow an
 * object, attached_ for colliders in the world. FixedStep carries game-code moves into Box2D,
 * steps, writes moved bodies back, then finds and reports trigger overlaps. The order matters:
 * triggers are judged on the new poses, and callbacks, which may disable colliders, run last.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Every object up to the root is active: a collider below an object that is
// being switched off still looks active itself until its own turn comes.
bool ChainActive(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (!o->activeInHierarchy() || o->IsPendingDestroy()) return false;
  return true;
}

bool IsWithin(const GameObject& object, const GameObject& root) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

// Accepts null, so the result of an emptied Ref can be passed straight in.
bool Usable(const Collider2D* c) { return c && c->IsAttached() && c->IsActiveAndEnabled(); }

ShapeFrame FrameIn(const Transform& collider, const Transform* carrier) {
  ShapeFrame frame;
  const Vec3 scale = collider.GetLossyScale();
  frame.scale = {scale.x, scale.y};
  // A collider with its own body, or on the carrier's own object, shares the body's origin and
  // angle; just the scale is left to apply.
  if (!carrier || carrier == &collider) return frame;
  const Vec3 d = collider.GetPosition() - carrier->GetPosition();
  // Turning by the negative angle undoes the carrier's rotation. With the carrier at (10, 0)
  // turned 90 degrees and the collider at (10, 2), the offset (0, 2) becomes (2, 0) in body space.
  const float r = -carrier->GetRotation() * kDeg2Rad;
  frame.position = {d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
  frame.rotation = collider.GetRotation() - carrier->GetRotation();
  return frame;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() : world_(b2Vec2(0, 0)) { world_.SetContactFilter(&filter_); }

PhysicsWorld2D::~PhysicsWorld2D() {
  // Objects normally leave first; any left over just lose their bodies.
  for (Collider2D* c : attached_) {
    // With these cleared, a collider that outlives the world skips Detach in its destructor and in
    // OnDisable.
    c->fixture_ = nullptr;
    c->ownBody_.body = nullptr;
    c->world_ = nullptr;
  }
  // RemoveBody returns early on a null body, so a surviving rigid body does not reach into the
  // destroyed world.
  for (BodyLink* link : links_) link->body = nullptr;
}

PhysicsWorld2D& PhysicsWorld2D::Of(Engine& engine) {
  if (auto* existing = engine.GetSystem<PhysicsWorld2D>()) return *existing;
  return engine.AddSystem(std::make_unique<PhysicsWorld2D>());
}

Vec2 PhysicsWorld2D::gravity() const {
  const b2Vec2 g = world_.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld2D::SetGravity(Vec2 gravity) { world_.SetGravity({gravity.x, gravity.y}); }

Collider2D* PhysicsWorld2D::ColliderOf(const b2Fixture* fixture) {
  // Reads back the address that Attach stored in the fixture's user data.
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

int PhysicsWorld2D::LayerOf(const GameObject& object) {
  if (object.layer >= 0 && object.layer < kLayerCount) return object.layer;
  Log::Once(LogLevel::Warning,
            fmt::format("Object \"{0}\" has layer {1}; physics layers are 0..31, using 0", object.name, object.layer));
  // The fallback keeps the result valid as a row index of the collision matrix.
  return 0;
}

bool PhysicsWorld2D::SolidFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Trigger overlaps are found by the tracker after the step, for all body kinds.
  if (a->IsSensor() || b->IsSensor()) return false;
  return matrix_.Collide(LayerOf(ColliderOf(a)->gameObject()), LayerOf(ColliderOf(b)->gameObject()));
}

// ---- bodies and colliders ----

void PhysicsWorld2D::Link(BodyLink& link, b2Body* body, GameObject& owner) {
  link.body = body;
  link.owner = &owner;
  // Recording the current pose keeps the next sync from taking the new body for a moved one.
  link.syncedPosition = owner.transform().GetPosition().xy();
  link.syncedRotation = owner.transform().GetRotation();
  link.slot = links_.size();
  links_.push_back(&link);
}

void PhysicsWorld2D::Unlink(BodyLink& link) {
  // Constant-time removal: the last link fills the gap and learns its new slot. Removing slot 1 of
  // 4 moves the link from slot 3 to 1. If the link is itself the last, the two writes change
  // nothing.
  BodyLink* last = links_.back();
  links_[link.slot] = last;
  last->slot = link.slot;
  links_.pop_back();
  link.body = nullptr;
  link.owner = nullptr;
}

Rigidbody2D* PhysicsWorld2D::CarrierOf(GameObject& object) {
  // A rigid body with simulation off is passed over, and the search goes on to the parents.
  for (GameObject* o = &object; o; o = o->parent())
    if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && rb->simulated()) return rb;
  return nullptr;
}

void PhysicsWorld2D::Attach(Collider2D& collider) {
  if (collider.fixture_) return;
  GameObject& object = collider.gameObject();
  LayerOf(object);  // reports a bad layer once, at the start
  Rigidbody2D* carrier = CarrierOf(object);
  b2Body* body;
  if (carrier) {
    body = carrier->link_.body;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    const Vec3 p = object.transform().GetPosition();
    def.position.Set(p.x, p.y);
    def.angle = object.transform().GetRotation() * kDeg2Rad;
    body = world_.CreateBody(&def);
    Link(collider.ownBody_, body, object);
  }
  b2FixtureDef def;
  def.isSensor = collider.isTrigger_;
  def.density = 0;  // mass is the rigid body's own setting
  def.friction = 0.2f;
  // ColliderOf depends on this address, so the collider has to stay in place while attached.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  collider.fixture_ =
      collider.CreateFixture(*body, def, FrameIn(object.transform(), carrier ? &carrier->transform() : nullptr));
  collider.rigidbody_ = carrier;
  collider.world_ = this;
  collider.attachedSlot_ = attached_.size();
  attached_.push_back(&collider);
  // The shape has no density, so it adds no mass by itself; the rigid body applies its own again
  // after its shapes change.
  if (carrier) carrier->ApplyMass();
}

void PhysicsWorld2D::Detach(Collider2D& collider) {
  if (!collider.fixture_) return;
  // Fetched first, because the fixture is gone after the next call.
  b2Body* body = collider.fixture_->GetBody();
  body->DestroyFixture(collider.fixture_);
  collider.fixture_ = nullptr;
  // A body in ownBody_ means the collider stood alone, and that body goes with it. Otherwise the
  // body belongs to the carrier and stays.
  if (collider.ownBody_.body) {
    Unlink(collider.ownBody_);
    world_.DestroyBody(body);
  } else if (Rigidbody2D* carrier = collider.rigidbody_.Get()) {
    carrier->ApplyMass();
  }
  collider.rigidbody_.Reset();
  // Same swap with the last entry as in Unlink, so the order of attached_ is not stable.
  Collider2D* last = attached_.back();
  attached_[collider.attachedSlot_] = last;
  last->attachedSlot_ = collider.attachedSlot_;
  attached_.pop_back();
  triggers_.Forget(collider.attachOrder_);
}

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
  if (rb.link_.body) return;
  GameObject& object = rb.gameObject();
  b2BodyDef def = rb.MakeBodyDef();
  const Vec3 p = object.transform().GetPosition();
  def.position.Set(p.x, p.y);
  def.angle = object.transform().GetRotation() * kDeg2Rad;
  Link(rb.link_, world_.CreateBody(&def), object);
  rb.world_ = this;
  rb.ApplyMass();

  // Colliders on this object or below it that stood alone (or rode a body
  // higher up) now ride this one.
  moving_.clear();
  // Collected first and moved afterwards, because Detach and Attach reorder attached_ during the
  // walk.
  for (Collider2D* c : attached_) {
    if (c->rigidbody_.Get() == &rb || !IsWithin(c->gameObject(), object)) continue;
    // A collider with a nearer simulated rigid body of its own keeps that one.
    if (CarrierOf(c->gameObject()) == &rb) moving_.push_back(c);
  }
  for (Collider2D* c : moving_) {
    Detach(*c);
    Attach(*c);
  }
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb, bool reattach) {
  if (!rb.link_.body) return;
  moving_.clear();
  for (Collider2D* c : attached_)
    if (c->rigidbody_.Get() == &rb) moving_.push_back(c);
  // Must happen before DestroyBody, which frees the body's fixtures and would leave the colliders
  // with dangling pointers.
  for (Collider2D* c : moving_) Detach(*c);
  b2Body* body = rb.link_.body;
  Unlink(rb.link_);
  world_.DestroyBody(body);
  if (!reattach) return;
  // Each collider looks for its carrier afresh and may land on a body higher up or on a static one
  // of its own. Those being switched off are left out.
  for (Collider2D* c : moving_)
    if (c->IsActiveAndEnabled() && ChainActive(c->gameObject())) Attach(*c);
}

// ---- the step ----

void PhysicsWorld2D::SyncTransforms() {
  for (BodyLink* link : links_) {
    const Transform& t = link->owner->transform();
    const Vec2 p = t.GetPosition().xy();
    const float r = t.GetRotation();
    // Exact comparison is intended: the stored pose was read from the same transform, so any
    // difference is a real move. World poses are compared, so moving a parent counts too.
    if (p == link->syncedPosition && r == link->syncedRotation) continue;
    // Places the body directly, without sweeping through what lies between, and leaves its
    // velocity alone.
    link->body->SetTransform({p.x, p.y}, r * kDeg2Rad);
    link->syncedPosition = p;
    link->syncedRotation = r;
  }
}

void PhysicsWorld2D::FixedStep(float dt) {
  SyncTransforms();
  // Taken after the sync, so that a later difference comes from the step and not from game code.
  for (BodyLink* link : links_) {
    link->beforeStep = link->body->GetPosition();
    link->angleBeforeStep = link->body->GetAngle();
  }
  stepping_ = true;
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  stepping_ = false;
  WriteBackMovedBodies();
  triggers_.Update(attached_, world_, matrix_);
  ReportTriggers();
}

void PhysicsWorld2D::WriteBackMovedBodies() {
  for (BodyLink* link : links_) {
    const b2Vec2 p = link->body->GetPosition();
    const float a = link->body->GetAngle();
    // Bodies the step left alone, static ones among them, do not touch their transforms.
    if (p == link->beforeStep && a == link->angleBeforeStep) continue;
    Transform& t = link->owner->transform();
    // Physics has no depth, so the object's z is carried over.
    t.SetPosition({p.x, p.y, t.GetPosition().z});
    t.SetRotation(a * kRad2Deg);
    // Remember the pose as the transform reads it back, so rounding is not
    // taken for a move by game code at the next sync.
    link->syncedPosition = t.GetPosition().xy();
    link->syncedRotation = t.GetRotation();
  }
}

void PhysicsWorld2D::ReportTriggers() {
  auto notify = [](Collider2D& self, Collider2D& other) {
    auto tell = [&](GameObject& object) {
      const auto& components = object.components();
      // Uses an index and rereads the size, as a callback may add components and make the vector
      // reallocate.
      for (std::size_t i = 0; i < components.size(); ++i) {
        // Checked before each component, since the previous callback may have disabled either
        // collider.
        if (!Usable(&self) || !Usable(&other)) return;
        Component* c = components[i].get();
        if (c->IsActiveAndEnabled()) c->OnTriggerEnter2D(other);
      }
    };
    GameObject& own = self.gameObject();
    Rigidbody2D* carrier = self.attachedRigidbody();
    tell(own);
    // Skipped when the carrier sits on the collider's own object, which would otherwise be told
    // twice.
    if (carrier && &carrier->gameObject() != &own) tell(carrier->gameObject());
  };
  for (const TriggerContact& contact : triggers_.begun()) {
    Collider2D* a = contact.first.Get();
    Collider2D* b = contact.second.Get();
    if (!Usable(a) || !Usable(b)) continue;
    notify(*a, *b);
    // The first side's callbacks may have ended the contact for the second.
    if (!Usable(a) || !Usable(b)) continue;
    notify(*b, *a);
  }
}

}  // namespace engine
