#pragma once
#include "game/data/catalogue/RecordJson.h"

namespace Tavrin::GamePlay {

/// One spawn entry of a wave: an enemy kind on a cell of the spawn grid.
struct WaveEnemyInfo {
  int enemyId = 0;  // below 1: a hole, skipped by the battle
  bool isBoss = false;
  int row = 0;     // 0..4
  int column = 0;  // 0..4

  WaveEnemyInfo() = default;
  WaveEnemyInfo(int enemyId_, int row_, int column_, bool isBoss_)
      : enemyId(enemyId_), isBoss(isBoss_), row(row_), column(column_) {}
  bool operator==(const WaveEnemyInfo&) const = default;
};
TAVRIN_JSON_FIELDS(WaveEnemyInfo, enemyId, isBoss, row, column)

}  // namespace Tavrin::GamePlay
