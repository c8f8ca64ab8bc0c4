#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/Prefab.h"
#include "game/data/tables/DamageInfo.h"

namespace Tavrin::GamePlay {

class EnemyActionController;
class ProjectileController;

/// Tapping the field fires a small shot at the enemy closest to this object,
/// at most once every `_atkRateSecond`. Taps on the interface do not count.
class AttackingTap : public engine::Component {
 public:
  static constexpr float RANGE = 10;       // world units from this object
  static constexpr float SHOT_FORCE = 20;  // launch impulse

  float _atkRateSecond = 0.5f;
  const engine::Prefab* _tapPrefab = nullptr;         // mark where the finger landed
  const engine::Prefab* _projectilePrefab = nullptr;  // carries a ProjectileController
  float _curAtkTimeTemp = 0;                          // cooldown left, game seconds
  /// Every tap shot's numbers: a fixed hit that never crits.
  Data::DamageInfo tapDamage{10, 0, 1};

  /// Fires a shot from the canvas point `screen` as a tap there on the field does; false (nothing fired)
  /// while cooling down, outside a running battle or with no enemy in range.
  bool StrikeAt(engine::Vec2 screen);
  /// Ready to fire at once: a paused battle does not count the cooldown down.
  void Rearm() { _curAtkTimeTemp = 0; }
  /// Tap shots that have struck an enemy so far.
  int Strikes() const { return strikes_; }
  /// Whether the last tap shot is still on its way.
  bool ShotInFlight() const;

  void Update() override;

 private:
  void OnTapScreen(engine::Vec2 at, const EnemyActionController& enemy);

  int strikes_ = 0;
  engine::Ref<ProjectileController> lastShot_;
};

}  // namespace Tavrin::GamePlay
