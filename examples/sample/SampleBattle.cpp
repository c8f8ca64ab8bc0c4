/*
 * Keeps every registered enemy for good, since a fallen one respawns, and leaves it to
 * ClosestEnemy to pass over the dead.
 */
#include "examples/sample/SampleBattle.h"

#include "engine/core/GameObject.h"
#include "examples/sample/SampleEnemy.h"

namespace engine::sample {

void SampleBattle::Register(SampleEnemy& enemy) { enemies_.push_back(&enemy); }

SampleEnemy* SampleBattle::ClosestEnemy(Vec2 from) const {
  SampleEnemy* best = nullptr;
  float bestDistance = 0;
  for (const Ref<SampleEnemy>& ref : enemies_) {
    SampleEnemy* enemy = ref.Get();
    if (!enemy || !enemy->IsAlive()) continue;
    // Squared distances sort like real ones and save the root.
    const float d = (enemy->AimPoint() - from).SqrLength();
    if (!best || d < bestDistance) {
      best = enemy;
      bestDistance = d;
    }
  }
  return best;
}

void SampleBattle::DamageWall(float amount) {
  wallHealth -= amount;
  // With a maximum of 2000 the limit is 500: a hit of 24 at 510 leaves 486, which refills to 2000.
  if (wallHealth < wallMaxHealth * 0.25f) wallHealth = wallMaxHealth;
}

}  // namespace engine::sample
