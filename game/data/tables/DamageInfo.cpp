/*
 * Decides whether a hit is critical and what it deals; each GetDmg call rolls anew.
 */
#include "game/data/tables/DamageInfo.h"

#include "engine/core/Saturating.h"
#include "engine/util/Random.h"

namespace Tavrin::Data {

bool RollCritical(float critRate, engine::Random* random) {
  // Both bounds return before a draw, so they leave the random sequence where it was.
  if (critRate <= 0) return false;
  if (critRate >= 100) return true;
  engine::Random& source = random ? *random : engine::Random::Shared();
  return source.Range(0.0f, 100.0f) <= critRate;
}

HitDamage DamageInfo::GetDmg(engine::Random* random) const {
  // With dmg 15 and critScale 1.5, the product 22.5 becomes 22.
  if (IsCrit(random)) return {true, engine::SaturatingCast<std::int32_t>(critScale * static_cast<float>(dmg))};
  return {false, dmg};
}

}  // namespace Tavrin::Data
