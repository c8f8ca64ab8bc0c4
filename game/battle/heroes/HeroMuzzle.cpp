#include "game/battle/heroes/HeroMuzzle.h"

#include "engine/core/GameObject.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/ParticleBurst.h"

namespace Tavrin::GamePlay {

HeroMuzzle::HeroMuzzle() : despawnRoom_(engine::RoutineRoom::ForStarted(IEDespawn())) {}

void HeroMuzzle::DoShoot(std::string_view poolName) {
  engine::GameObject* effect = _mainParticle.Get();
  if (!effect) return;
  _poolName = poolName;
  // Sparks fly along the shot: the flash is spawned turned towards the target.
  if (auto* burst = effect->GetComponent<engine::ParticleBurst>()) burst->direction = transform().GetRotation() + 90.0f;
  effect->SetActive(false);  // a flash reused before its end plays again from the start
  effect->SetActive(true);
  StopCoroutine(pendingDespawn_);
  pendingDespawn_ = StartCoroutine(IEDespawn());
}

engine::Routine HeroMuzzle::IEDespawn() {
  co_await engine::WaitForSeconds{despawnDuration};
  Despawn();
}

void HeroMuzzle::Despawn() {
  if (engine::GameObject* effect = _mainParticle.Get()) effect->SetActive(false);
  if (engine::Pool* pool = engine::PoolManager::Get(_poolName))
    pool->Despawn(&gameObject());
  else
    gameObject().SetActive(false);
}

}  // namespace Tavrin::GamePlay
