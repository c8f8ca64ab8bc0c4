#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::sample {

class SampleEnemy;

/// The sample's shared state: the wall's health, the purse and who is on the
/// field. Units report to it; the interface reads it every frame.
class SampleBattle : public Component {
 public:
  float wallMaxHealth = 2000;
  float wallHealth = 1440;
  int coins = 12345;

  void Register(SampleEnemy& enemy);
  /// The living enemy nearest to `from`, or nullptr when none is.
  SampleEnemy* ClosestEnemy(Vec2 from) const;

  /// The sample never ends: a wall worn down to a quarter is rebuilt.
  void DamageWall(float amount);
  float WallShare() const { return wallMaxHealth > 0 ? Clamp01(wallHealth / wallMaxHealth) : 0; }

 private:
  std::vector<Ref<SampleEnemy>> enemies_;
};

}  // namespace engine::sample
