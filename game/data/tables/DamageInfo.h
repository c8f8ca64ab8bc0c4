#pragma once
#include <cstdint>

#include "game/data/tables/TableEnums.h"

namespace engine {
class Random;
}

namespace Tavrin::Data {

/// The critical roll of every attacker: a rate (percent) of 0 or less never
/// crits, 100 or more always does, otherwise a uniform draw in [0, 100] that
/// is at most the rate. `random` defaults to the game's shared source.
bool RollCritical(float critRate, engine::Random* random = nullptr);

/// What one hit deals, as passed from attackers to health components and
/// floating damage numbers. Immutable once made.
struct HitDamage {
  bool critical = false;
  std::int32_t amount = 0;
  bool operator==(const HitDamage&) const = default;
};

/// An attacker's damage numbers.
struct DamageInfo {
  std::int32_t dmg = 0;
  float critRate = 0;   // percent: <= 0 never, >= 100 always
  float critScale = 0;  // critical damage multiplier
  float atkRate = 0;    // the wall bow's animation speed
  DMGType type = DMGType::INSTANT;

  DamageInfo() = default;
  DamageInfo(std::int32_t damage, float criticalRate, float criticalScale)
      : dmg(damage), critRate(criticalRate), critScale(criticalScale) {}

  bool IsCrit(engine::Random* random = nullptr) const { return RollCritical(critRate, random); }
  /// Critical: (true, trunc(critScale * dmg)); otherwise (false, dmg).
  HitDamage GetDmg(engine::Random* random = nullptr) const;
};

}  // namespace Tavrin::Data
