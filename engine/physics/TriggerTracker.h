#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider2D;

/// Two colliders that started to overlap; `first` entered the world first.
struct TriggerContact {
  Ref<Collider2D> first, second;
  std::uint64_t firstOrder = 0, secondOrder = 0;
};

/// Finds which trigger overlaps began since the last step. A pair counts when
/// at least one side is a trigger, not both sides are static, the two are on
/// different bodies and their layers collide. Box2D makes no contacts between
/// kinematic and static bodies, so the overlaps are tested here for every pair.
/// Lists are kept between steps: a step allocates nothing once they have grown.
class TriggerTracker {
 public:
  void Update(const std::vector<Collider2D*>& attached, const b2World& world, const CollisionMatrix& matrix);
  /// The overlaps that began in the last update, in the order the colliders entered the world.
  const std::vector<TriggerContact>& begun() const { return begun_; }
  /// Drops a collider leaving the world, so coming back reports a new overlap.
  void Forget(std::uint64_t attachOrder);

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  std::vector<TriggerContact> current_;
  std::vector<TriggerContact> begun_;
  std::vector<Key> touching_;  // sorted, as of the last update
};

}  // namespace engine
