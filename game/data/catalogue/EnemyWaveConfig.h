#pragma once
#include "game/data/catalogue/RecordJson.h"

namespace Tavrin::GamePlay {

/// The tuning of one wave. The battle reads hpScale, dmgScale and nextWave.
struct EnemyWaveConfig {
  float dmgScale = 1;
  float hpScale = 1;
  float nextWave = 20;  // seconds of game time to the next wave once this one is spawned
  float coinScale = 1;  // carried, not read
  float gemScale = 1;   // carried, not read

  bool operator==(const EnemyWaveConfig&) const = default;
};
TAVRIN_JSON_FIELDS(EnemyWaveConfig, dmgScale, hpScale, nextWave, coinScale, gemScale)

}  // namespace Tavrin::GamePlay
