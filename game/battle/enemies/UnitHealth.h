#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/audio/SoundBank.h"
#include "game/battle/enemies/HPBar.h"
#include "game/battle/enemies/SkeletonTint.h"
#include "game/battle/enemies/UnitAnimation.h"
#include "game/battle/enemies/UnitState.h"
#include "game/data/tables/DamageInfo.h"

namespace Tavrin::GamePlay {

/// An enemy's health: takes hits, shows them (bar, number, tint, spark) and
/// runs the death: the coin drop, the death animation and the way back to the pool.
class UnitHealth : public engine::Component {
 public:
  UnitState State = UnitState::ALIVE;
  int maxHP = 500;
  int curHP = 500;
  engine::Ref<HPBar> hpBar;
  engine::Ref<UnitAnimation> unitAnimation;
  engine::Ref<engine::GameObject> colliderObject;   // the "Collider" child
  engine::Ref<engine::GameObject> animationObject;  // the picture the skeleton moves
  engine::Ref<engine::AudioSource> audioSource;
  Audio::Clip _deadClip;
  engine::Ref<SkeletonTint> skeletonTint;

  /// Hits on a dead unit are ignored; health has no lower bound.
  void TakeHit(const Data::HitDamage& damage);
  /// Sets the maximum and refills (Reset).
  void SetMaxHP(int hp);
  /// Full health; the bar shows it (hidden).
  void Reset();
  /// Ready for a new life: tint cleared, routines stopped, collider and picture shown.
  void ResetAll();
  /// Back to the enemy pool.
  void Despawn();

  void Awake() override;

 private:
  engine::Routine IEDead();
};

}  // namespace Tavrin::GamePlay
