#pragma once
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "game/battle/enemies/UnitState.h"
#include "game/common/SingleInstance.h"
#include "game/data/tables/DamageInfo.h"
#include "game/data/tables/UnitBaseInfo.h"

namespace Tavrin::GamePlay {

class WallHPBar;

/// The wall the player defends. Its health grows with the player level; when
/// it reaches zero the battle is lost; after a revive it is invulnerable for a
/// few seconds; at victory its remaining health gives the stars.
class BaseWallController : public engine::Component, public Game::SingleInstance<BaseWallController> {
 public:
  UnitState State = UnitState::ALIVE;
  int maxHP = 500;
  int curHP = 500;
  Data::UnitBaseInfo baseInfo;                 // only hp is read
  engine::Ref<engine::SpriteRenderer> sprite;  // the wall's own picture when not set
  engine::Ref<WallHPBar> hpBar;
  engine::Ref<engine::Animator> _animator;
  std::string _triggerHit = "Hit";
  std::string _triggerNormal = "Normal";
  std::string _triggerImortal = "Immortal";
  float _immortalDuration = 3;
  bool _isImmortal = false;
  bool _isTakingHit = false;

  /// Full health (base + 25 per player level); with `revive` also a spell of invulnerability.
  void Reset(bool revive);
  /// Ignored while destroyed, invulnerable or outside PLAYING. The critical flag is not used.
  void TakeHit(const Data::HitDamage& damage);
  /// 0 at no health; 3 from 90 %, 2 from 65 %, else 1.
  int GetStarFromHP() const;
  void DoImmortal();
  void TakeHitFX();
  /// World y of the top of the wall's hit area (the highest point an enemy's ray can find on the
  /// wall layer), or nothing when the wall has no box.
  std::optional<float> TopY() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::BoxCollider2D> box_;
  engine::Routine IEImmortal();
  engine::Routine IETakeHitFX();
  void Fire(const std::string& trigger);
};

}  // namespace Tavrin::GamePlay
