/*
 * Retires a skill object through the battle's hero pool when it can.
 */
#include "game/battle/skills/SkillPool.h"

#include "engine/core/GameObject.h"
#include "engine/pool/Pool.h"
#include "game/battle/GameplayManager.h"

namespace Tavrin::GamePlay {

void ReturnToHeroPool(engine::GameObject& skillObject) {
  const GameplayManager* manager = GameplayManager::Current();
  engine::Pool* pool = manager ? manager->heroPool.Get() : nullptr;
  // An object the pool does not count as spawned is deactivated instead of despawned.
  if (pool && pool->IsSpawned(&skillObject)) return pool->Despawn(&skillObject);
  skillObject.SetActive(false);
}

}  // namespace Tavrin::GamePlay
