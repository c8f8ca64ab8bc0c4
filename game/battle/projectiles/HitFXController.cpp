/*
 * Starts a timer on every enable, because a pooled effect is switched on again for each spawn, and
 * gives the object back when the time is up.
 */
#include "game/battle/projectiles/HitFXController.h"

#include "engine/core/GameObject.h"
#include "engine/pool/Pool.h"
#include "game/battle/GameplayManager.h"

namespace Tavrin::GamePlay {

void HitFXController::OnEnable() { StartCoroutine(IEDespawn()); }

engine::Routine HitFXController::IEDespawn() {
  co_await engine::WaitForSeconds{despawnDuration};
  // Looked up after the wait, so it is the manager of that moment; without a pool the effect is
  // just switched off.
  const GameplayManager* manager = GameplayManager::Current();
  if (engine::Pool* pool = manager ? manager->commonVFXPool.Get() : nullptr)
    pool->Despawn(&gameObject());
  else
    gameObject().SetActive(false);
}

}  // namespace Tavrin::GamePlay
