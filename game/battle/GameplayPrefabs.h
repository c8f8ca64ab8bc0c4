#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolTemplate.h"
#include "engine/resources/Prefab.h"
#include "game/battle/damage/DamageTextStagger.h"
#include "game/common/SingleInstance.h"
#include "game/data/tables/DamageInfo.h"

namespace Tavrin::GamePlay {

/// The battle scene's factory for hit sparks, death bursts, floating damage
/// numbers and dropped coins, all taken from the "VFX" pool.
class GameplayPrefabs : public engine::Component, public Game::SingleInstance<GameplayPrefabs> {
 public:
  static constexpr std::string_view VFX_POOL = "VFX";

  const engine::Prefab* hitEnemy = nullptr;
  const engine::Prefab* hitDeadEnemy = nullptr;
  const engine::Prefab* textDamage = nullptr;  // carries a DamageText
  const engine::Prefab* _dropCoin = nullptr;   // carries a DropCoin
  engine::Ref<engine::Pool> _vfxPool;

  /// The number (the amount, as decimal digits) in the normal or critical look,
  /// moved clear of the numbers that just landed on the same spot.
  void SpawnTextDamage(engine::Vec3 position, const Data::HitDamage& damage);
  void SpawnHitEnemyEF(engine::Vec3 position);
  void SpawnHitDeadEnemyEF(engine::Vec3 position);
  void SpawnDropCoin(engine::Vec3 position, int value);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::GameObject* Spawn(const engine::Prefab* prefab, engine::PoolTemplate& found, engine::Vec3 position);

  DamageTextStagger stagger_;
  engine::PoolTemplate hitEnemyTemplate_, hitDeadEnemyTemplate_, textDamageTemplate_, dropCoinTemplate_;
};

}  // namespace Tavrin::GamePlay
