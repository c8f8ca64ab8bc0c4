/*
 * Spawns the battle's short-lived effects from one shared pool. The public calls all go through
 * Spawn, each with its own PoolTemplate, and the damage number and the coin then receive their
 * value through the component on the spawned object. Start looks the pool up if none was set, and
 * Spawn tries again while it is missing. Without a prefab or a pool, nothing appears and the
 * caller is not told.
 */
#include "game/battle/GameplayPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/damage/DamageText.h"
#include "game/battle/enemies/DropCoin.h"

namespace Tavrin::GamePlay {

void GameplayPrefabs::Awake() { Claim(this); }

void GameplayPrefabs::Start() {
  if (!_vfxPool) _vfxPool = engine::PoolManager::Get(VFX_POOL);
}

void GameplayPrefabs::OnDestroy() { Release(this); }

engine::GameObject* GameplayPrefabs::Spawn(const engine::Prefab* prefab, engine::PoolTemplate& found,
                                           engine::Vec3 position) {
  engine::Pool* pool = _vfxPool.Get();
  if (!pool) {
    _vfxPool = engine::PoolManager::Get(VFX_POOL);
    pool = _vfxPool.Get();
  }
  if (!prefab || !pool) return nullptr;
  return found.Spawn(*pool, *prefab, position, 0);
}

void GameplayPrefabs::SpawnTextDamage(engine::Vec3 position, const Data::HitDamage& damage) {
  engine::GameObject* text = Spawn(textDamage, textDamageTemplate_, position);
  auto* number = text ? text->GetComponent<DamageText>() : nullptr;
  if (!number) return;
  const DamageTextStagger::Flight flight{number->yTarget, number->timeToMove};
  // The stagger needs the travel and time of this very number, so the text is spawned at the hit
  // point first and moved before it is shown.
  text->transform().SetPosition(stagger_.Place(position, engine::Time::GameTime(), flight));
  number->Show(std::to_string(damage.amount), damage.critical);
}

void GameplayPrefabs::SpawnHitEnemyEF(engine::Vec3 position) { Spawn(hitEnemy, hitEnemyTemplate_, position); }

void GameplayPrefabs::SpawnHitDeadEnemyEF(engine::Vec3 position) {
  Spawn(hitDeadEnemy, hitDeadEnemyTemplate_, position);
}

void GameplayPrefabs::SpawnDropCoin(engine::Vec3 position, int value) {
  engine::GameObject* coin = Spawn(_dropCoin, dropCoinTemplate_, position);
  if (auto* drop = coin ? coin->GetComponent<DropCoin>() : nullptr) drop->Init(value);
}

}  // namespace Tavrin::GamePlay
