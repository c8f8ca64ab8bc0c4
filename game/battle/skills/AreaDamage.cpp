/*
 * Finds the colliders on the enemy layer inside a circle and passes the damage to the health
 * behind each of them. The caller lends the result buffer, whose old contents mean nothing here.
 */
#include "game/battle/skills/AreaDamage.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/enemies/UnitHealth.h"

namespace Tavrin::GamePlay {

int DealAreaDamage(engine::Vec2 center, float radius, std::span<engine::Collider2D*> hits,
                   const Data::DamageInfo& damage) {
  const GameplayManager* manager = GameplayManager::Current();
  if (!manager) return 0;
  const int found = engine::Physics2D::OverlapCircle(center, radius, manager->EnemyLayer, hits);
  int dealt = 0;
  // Works per collider, so it counts on each enemy having just one on the enemy layer.
  for (int i = 0; i < found; ++i) {
    // The enemy's root carries the health; its collider sits on a child.
    engine::GameObject& collider = hits[static_cast<std::size_t>(i)]->gameObject();
    engine::GameObject& enemy = collider.parent() ? *collider.parent() : collider;
    engine::Log::Info("Hit {0}", enemy.name);
    UnitHealth* health = enemy.GetComponent<UnitHealth>();
    // The dead still take up room in `hits`: with 30 found and 4 of them dead, 26 are hit and
    // returned.
    if (!health || health->State == UnitState::DEAD) continue;
    health->TakeHit(damage.GetDmg());
    ++dealt;
  }
  return dealt;
}

}  // namespace Tavrin::GamePlay
