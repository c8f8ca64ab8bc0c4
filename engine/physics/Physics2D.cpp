/*
 * Answers ray, point and circle queries against the current Box2D world and passes settings on to
 * it. A query checks its input, syncs moved transforms if auto-sync is on, then lets Box2D's tree
 * offer fixtures to a callback object. Each callback filters them through Candidate by enabled
 * state and layer, then keeps its result in its own fields. Raycast runs two such queries, first
 * for a shape around the origin and then along the ray.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
namespace {

// A hit this little beyond the ray's end still counts: the float rounding of
// Box2D's cast must not lose a surface lying exactly at the ray's length.
constexpr float kReachTolerance = 1e-4f;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Expects a fixture made by PhysicsWorld2D::Attach, whose user data points back to its collider;
// that pointer is used without a null check.
Collider2D* Candidate(const b2Fixture* fixture, LayerMask mask) {
  Collider2D* c = PhysicsWorld2D::ColliderOf(fixture);
  if (!c->IsActiveAndEnabled()) return nullptr;
  if ((mask & LayerBit(PhysicsWorld2D::LayerOf(c->gameObject()))) == 0) return nullptr;
  return c;
}

// The collider in the world longest among those containing a point.
class PointQuery final : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 point, LayerMask mask) : point_(point), mask_(mask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = Candidate(fixture, mask_);
    // The tree matches by bounding box, so the exact point test is still needed. The lowest attach
    // order wins, which makes the answer independent of the order in which the tree reports
    // fixtures.
    if (c && fixture->TestPoint(point_) && (!found || c->attachOrder() < found->attachOrder())) found = c;
    return true;
  }
  Collider2D* found = nullptr;

 private:
  b2Vec2 point_;
  LayerMask mask_;
};

// The closest collider along a ray; ties go to the one in the world longer.
class ClosestRay final : public b2RayCastCallback {
 public:
  explicit ClosestRay(LayerMask mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = Candidate(fixture, mask_);
    if (!c) return -1;  // look through it
    // An exact tie is settled by attach order, because Box2D promises no order of reports.
    if (!hit.collider || fraction < fraction_ ||
        (fraction == fraction_ && c->attachOrder() < hit.collider->attachOrder())) {
      hit.collider = c;
      hit.point = {point.x, point.y};
      hit.normal = {normal.x, normal.y};
      fraction_ = fraction;
    }
    // Clips the rest of the cast to this hit, so farther shapes are dropped early. Returning 1
    // would keep the full length and cost more tests; returning 0, for a hit right at the start,
    // ends the cast.
    return fraction;
  }
  float fraction() const { return fraction_; }
  RaycastHit2D hit;

 private:
  LayerMask mask_;
  float fraction_ = 1;
};

class CircleQuery final : public b2QueryCallback {
 public:
  CircleQuery(const b2CircleShape& circle, LayerMask mask, std::span<Collider2D*> results)
      : circle_(circle), mask_(mask), results_(results) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = Candidate(fixture, mask_);
    if (!c) return true;
    // The circle is already in world coordinates, so its own transform is the identity.
    b2Transform identity;
    identity.SetIdentity();
    // Overlapping bounds do not mean touching shapes: a circle can meet the corner of a box's
    // bounds and still miss the shape. Index 0 is the one child that circles and polygons have.
    if (!b2TestOverlap(&circle_, 0, fixture->GetShape(), 0, identity, fixture->GetBody()->GetTransform())) return true;
    results_[count++] = c;
    // False ends the query once the span is full. The check follows the write, so the span must
    // have room for at least one entry; OverlapCircle returns early on an empty one.
    return count < results_.size();
  }
  std::size_t count = 0;

 private:
  const b2CircleShape& circle_;
  LayerMask mask_;
  std::span<Collider2D*> results_;
};

}  // namespace

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  // Tested before the range checks below, because comparisons with NaN are false and would let it
  // through.
  if (!Finite(origin) || !Finite(direction) || !std::isfinite(distance)) {
    Log::Once(LogLevel::Warning, "Physics2D.Raycast: origin, direction and distance must be finite numbers; no hit");
    return std::nullopt;
  }
  // A near-zero direction cannot be normalized into a meaningful heading.
  if (direction.Length() < 1e-6f || distance < 0) {
    Log::Once(LogLevel::Warning,
              "Physics2D.Raycast: the direction needs a length and the distance must not be "
              "negative; no hit");
    return std::nullopt;
  }
  PhysicsWorld2D& physics = PhysicsWorld2D::Current();
  // Has to precede both queries, or they would see bodies where the last sync or step left them.
  if (physics.autoSyncTransforms) physics.SyncTransforms();
  const b2Vec2 from(origin.x, origin.y);
  const Vec2 dir = direction.Normalized();

  // Box2D's cast passes through shapes it starts in; such a shape is hit at once.
  PointQuery inside(from, mask);
  b2AABB around;
  // This small box just gathers candidates; PointQuery's exact test decides whether the origin is
  // inside.
  around.lowerBound = from - b2Vec2(kReachTolerance, kReachTolerance);
  around.upperBound = from + b2Vec2(kReachTolerance, kReachTolerance);
  physics.box2d().QueryAABB(&inside, around);
  // No surface was crossed, so the normal is chosen to face back along the ray.
  if (inside.found) return RaycastHit2D{inside.found, origin, 0, dir * -1.0f};

  // The fraction is relative to this lengthened ray, so it is multiplied by reach, not distance:
  // for distance 10 a fraction of 0.5 gives 5.00005. A hit at the very end can therefore report
  // slightly more than the distance asked for. With distance 0 the margin is the cast's whole
  // length.
  const float reach = distance + kReachTolerance;
  ClosestRay ray(mask);
  physics.box2d().RayCast(&ray, from, from + b2Vec2(dir.x * reach, dir.y * reach));
  if (!ray.hit.collider) return std::nullopt;
  ray.hit.distance = ray.fraction() * reach;
  return ray.hit;
}

int Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask mask, std::span<Collider2D*> results) {
  if (!Finite(center) || !std::isfinite(radius) || radius < 0) {
    Log::Once(LogLevel::Warning,
              "Physics2D.OverlapCircle: the centre must be finite and the radius a number of 0 "
              "or more; nothing found");
    return 0;
  }
  // Besides saving work, this keeps CircleQuery from writing into an empty span.
  if (results.empty()) return 0;
  PhysicsWorld2D& physics = PhysicsWorld2D::Current();
  if (physics.autoSyncTransforms) physics.SyncTransforms();
  b2CircleShape circle;
  circle.m_p.Set(center.x, center.y);
  circle.m_radius = radius;
  b2AABB bounds;
  // The circle's bounding square; its corners lie outside the circle, which is why CircleQuery
  // tests again.
  bounds.lowerBound.Set(center.x - radius, center.y - radius);
  bounds.upperBound.Set(center.x + radius, center.y + radius);
  CircleQuery query(circle, mask, results);
  physics.box2d().QueryAABB(&query, bounds);
  return static_cast<int>(query.count);
}

// Syncs whether or not auto-sync is on, for callers that switched it off.
void Physics2D::SyncTransforms() { PhysicsWorld2D::Current().SyncTransforms(); }

bool Physics2D::autoSyncTransforms() { return PhysicsWorld2D::Current().autoSyncTransforms; }

void Physics2D::SetAutoSyncTransforms(bool sync) { PhysicsWorld2D::Current().autoSyncTransforms = sync; }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // CollisionMatrix indexes its rows without a range check, so bad numbers must stop here.
  // LayerBit gives 0 for them, for example for -1 or 32.
  if (LayerBit(layerA) == 0 || LayerBit(layerB) == 0) {
    Log::Warning("Physics2D.IgnoreLayerCollision: layers {0} and {1} must both be 0..31; nothing changed", layerA,
                 layerB);
    return;
  }
  // The matrix stores which layers collide, the opposite of ignoring, hence the negation here and
  // in the getter.
  PhysicsWorld2D::Current().collisionMatrix().Set(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  // An invalid layer reads as not ignored.
  if (LayerBit(layerA) == 0 || LayerBit(layerB) == 0) return false;
  return !PhysicsWorld2D::Current().collisionMatrix().Collide(layerA, layerB);
}

Vec2 Physics2D::gravity() { return PhysicsWorld2D::Current().gravity(); }
void Physics2D::SetGravity(Vec2 gravity) { PhysicsWorld2D::Current().SetGravity(gravity); }

}  // namespace engine
