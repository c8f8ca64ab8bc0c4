/*
 * Rebuilds the full list of trigger overlaps on each update and reports the pairs absent from the
 * previous one. Each trigger queries the broad phase with its bounding box, then OverlapFinder
 * filters the candidates and tests the real shapes. Pairs are identified by attach orders, lower
 * first, which lets the old and new lists be sorted alike and compared in one pass. Forget edits
 * the remembered pairs between updates.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
namespace {

// Collects the colliders that overlap one trigger.
class OverlapFinder final : public b2QueryCallback {
 public:
  OverlapFinder(Collider2D& trigger, const CollisionMatrix& matrix, std::vector<TriggerContact>& out)
      : trigger_(trigger),
        fixture_(*trigger.fixture()),
        layer_(PhysicsWorld2D::LayerOf(trigger.gameObject())),
        matrix_(matrix),
        out_(out) {}

  // Returns true on every path, because false would end the Box2D query and lose the remaining
  // candidates.
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* other = PhysicsWorld2D::ColliderOf(fixture);
    if (!other || other == &trigger_) return true;
    // Two triggers meet twice, once from each side: the older one records the pair.
    if (other->isTrigger() && other->attachOrder() < trigger_.attachOrder()) return true;
    const b2Body* mine = fixture_.GetBody();
    const b2Body* theirs = fixture->GetBody();
    if (mine == theirs) return true;
    if (mine->GetType() == b2_staticBody && theirs->GetType() == b2_staticBody) return true;
    if (!matrix_.Collide(layer_, PhysicsWorld2D::LayerOf(other->gameObject()))) return true;
    if (!b2TestOverlap(fixture_.GetShape(), 0, fixture->GetShape(), 0, mine->GetTransform(), theirs->GetTransform()))
      return true;
    Collider2D* a = &trigger_;
    Collider2D* b = other;
    // A trigger with order 7 over a solid with order 4 is stored as (4, 7), although the trigger
    // ran the query.
    if (b->attachOrder() < a->attachOrder()) std::swap(a, b);
    out_.push_back({a, b, a->attachOrder(), b->attachOrder()});
    return true;
  }

 private:
  Collider2D& trigger_;
  const b2Fixture& fixture_;
  int layer_;
  const CollisionMatrix& matrix_;
  std::vector<TriggerContact>& out_;
};

}  // namespace

void TriggerTracker::Update(const std::vector<Collider2D*>& attached, const b2World& world,
                            const CollisionMatrix& matrix) {
  current_.clear();
  for (Collider2D* collider : attached) {
    if (!collider->isTrigger()) continue;
    OverlapFinder finder(*collider, matrix, current_);
    world.QueryAABB(&finder, collider->fixture()->GetAABB(0));
  }
  auto byOrder = [](const TriggerContact& x, const TriggerContact& y) {
    return x.firstOrder != y.firstOrder ? x.firstOrder < y.firstOrder : x.secondOrder < y.secondOrder;
  };
  std::sort(current_.begin(), current_.end(), byOrder);

  begun_.clear();
  // Both lists are sorted, so old only moves forward. With (1,2), (3,5) remembered and (1,2),
  // (2,4), (3,5) found, only (2,4) is new.
  auto old = touching_.begin();
  for (const TriggerContact& c : current_) {
    const Key key{c.firstOrder, c.secondOrder};
    while (old != touching_.end() && *old < key) ++old;
    if (old == touching_.end() || *old != key) begun_.push_back(c);
  }
  // Pairs that separated drop out here, so touching again counts as a new overlap.
  touching_.clear();
  for (const TriggerContact& c : current_) touching_.emplace_back(c.firstOrder, c.secondOrder);
}

void TriggerTracker::Forget(std::uint64_t attachOrder) {
  // Erasing keeps the order that the comparison in Update needs.
  std::erase_if(touching_, [attachOrder](const Key& k) { return k.first == attachOrder || k.second == attachOrder; });
}

}  // namespace engine
