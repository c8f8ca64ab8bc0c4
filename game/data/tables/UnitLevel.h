#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/tables/DamageInfo.h"
#include "game/data/tables/TableJson.h"

namespace Tavrin::Data {

/// One row of a level table: a unit's numbers at one level and the price of reaching it.
struct UnitLevel {
  std::int32_t level = 0;  // 1-based
  std::int32_t hp = 0;
  std::int32_t dmg = 0;
  float atkRange = 0;  // world units
  float atkRate = 0;   // speed factor of the attack animation
  float critRate = 0;  // percent, 0-100
  float critDmg = 0;   // critical damage multiplier
  std::int32_t gemCost = 0;
  std::int32_t coinCost = 0;
  bool evolve = false;  // reaching this level is an evolution step

  /// dmg, critRate, critScale = critDmg.
  DamageInfo GetDmgInfo() const { return GetDmgInfo(0); }
  /// The same with `bonusDmg` (equipment) added to the damage.
  DamageInfo GetDmgInfo(std::int32_t bonusDmg) const;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("level", self.level);
    visit("hp", self.hp);
    visit("dmg", self.dmg);
    visit("atkRange", self.atkRange);
    visit("atkRate", self.atkRate);
    visit("critRate", self.critRate);
    visit("critDmg", self.critDmg);
    visit("gemCost", self.gemCost);
    visit("coinCost", self.coinCost);
    visit("evolve", self.evolve);
  }
};

struct UpgradeCost {
  std::int32_t coin = 0;
  std::int32_t gem = 0;
  bool operator==(const UpgradeCost&) const = default;
};

/// A spreadsheet worksheet as read by the authoring tool: sheet[r - 1][c] is the
/// cell of row r (counted from 1, as the spreadsheet does) and column c.
using SheetRows = std::vector<std::vector<std::string>>;

/// A level table. Rows are in ascending `level`; the game only reads them.
struct UnitLevelData {
  static constexpr int LEVEL_COL = 0;
  static constexpr int HP_COL = 1;
  static constexpr int DMG_COL = 2;
  static constexpr int ATK_RANGE_COL = 3;
  static constexpr int ATK_RATE_COL = 4;
  static constexpr int CRIT_RATE_COL = 5;
  static constexpr int CRIT_DMG_COL = 6;
  static constexpr int COIN_COL = 7;
  static constexpr int GEM_COL = 8;
  static constexpr int EVOLVE_COL = 9;
  static constexpr int START_ROW = 2;

  std::vector<UnitLevel> levels;
  std::string associatedSheet;           // spreadsheet document id
  std::string infoWorksheet = "Hero01";  // worksheet name

  /// The row of `curLevel` + 1, or nullptr.
  const UnitLevel* GetNextLevel(std::int32_t curLevel) const;
  /// (coin, gem) of the row of `curLevel` + 1 while 0 <= curLevel < rows - 1;
  /// otherwise (100000, 100000), which no player can pay.
  UpgradeCost GetNextLevelCost(std::int32_t curLevel) const;
  /// The row whose `level` is `level`, or nullptr.
  const UnitLevel* Find(std::int32_t level) const;

  /// The authoring tool's import: nothing when `sheet` is null; otherwise the
  /// rows from START_ROW up to the first row whose first cell is empty replace
  /// `levels`. A malformed number stops the import with std::invalid_argument,
  /// keeping the rows read before it.
  void UpdateInfoStats(const SheetRows* sheet);

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("levels", self.levels);
    visit("associatedSheet", self.associatedSheet);
    visit("infoWorksheet", self.infoWorksheet);
  }
};

}  // namespace Tavrin::Data
