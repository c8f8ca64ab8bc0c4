/*
 * Counts down game time while enabled, then hands the object to its named pool, or just
 * deactivates it when there is no such pool.
 */
#include "game/battle/enemies/AutoDespawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolManager.h"

namespace Tavrin::GamePlay {

void AutoDespawn::OnEnable() {
  _isInited = true;
  // A reused instance still holds the spent countdown of its last run.
  left_ = despawnDuration;
}

void AutoDespawn::Update() {
  left_ -= engine::Time::DeltaTime();
  if (left_ > 0) return;
  if (engine::Pool* pool = engine::PoolManager::Get(_poolName))
    pool->Despawn(&gameObject());
  else
    gameObject().SetActive(false);
}

}  // namespace Tavrin::GamePlay
