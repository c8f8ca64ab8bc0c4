#pragma once
#include <string>
#include <vector>

#include "game/data/catalogue/EnemyWaveConfig.h"
#include "game/data/catalogue/WaveEnemyInfo.h"

namespace Tavrin::GamePlay {

/// One wave of a level: its tuning and its spawn entries, spawned in list order.
struct EnemyWave {
  int index = 0;     // the wave's number as authored
  std::string name;  // "Wave {0}" with index
  std::string sId;   // not read
  EnemyWaveConfig normalConfig;
  EnemyWaveConfig hardConfig;  // not read
  std::vector<WaveEnemyInfo> enemies;

  bool operator==(const EnemyWave&) const = default;
};
TAVRIN_JSON_FIELDS(EnemyWave, index, name, sId, normalConfig, hardConfig, enemies)

}  // namespace Tavrin::GamePlay
