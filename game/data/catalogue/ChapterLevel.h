#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/data/RewardItem.h"
#include "game/data/catalogue/EnemyWave.h"
#include "game/data/catalogue/RewardItemJson.h"

namespace Tavrin::GamePlay {

/// One level: who attacks in which waves, and what clearing it pays. Plain data;
/// the chapter files carry it as JSON (members named and ordered like the fields).
struct ChapterLevel {
  /// An enemy kind of the level and how many entries of it all waves hold.
  struct UsedEnemy {
    int id = 0;  // template "Enemies/E{0}"
    int amount = 0;
    bool operator==(const UsedEnemy&) const = default;
  };

  // Layout of the authoring sheets (not stored).
  static constexpr int enemyStartCol = 3;
  static constexpr int enemyRowCount = 5;
  static constexpr int enemyColCount = 5;
  static constexpr std::string_view NORMAL_COL = "Normal";
  static constexpr std::string_view HARD_COL = "Hard";
  static constexpr int MAX_ROW = 1500;
  static constexpr int WAVE_START_ROW = 11;

  std::string name;  // "Level {0}"; not shown in battle
  int id = 0;        // > 0 only for a fixed test level placed on the battle scene
  int chapter = 0;   // 1-based; also the enemies' strength factor (0 counts as 1)
  int level = 0;     // 1-based inside the chapter
  std::vector<Data::RewardItem> normalRewards;
  std::vector<Data::RewardItem> hardRewards;  // not read
  std::vector<UsedEnemy> usedEnemies;         // each kind once, in order of first occurrence
  std::vector<EnemyWave> waves;               // wave k is waves[k - 1]

  /// "Stage {chapter}-{level}", the battle's level title.
  std::string GetName() const;

  bool operator==(const ChapterLevel&) const = default;
};
TAVRIN_JSON_FIELDS(ChapterLevel::UsedEnemy, id, amount)
TAVRIN_JSON_FIELDS(ChapterLevel, name, id, chapter, level, normalRewards, hardRewards, usedEnemies, waves)

}  // namespace Tavrin::GamePlay
