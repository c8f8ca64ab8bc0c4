#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/RewardItem.h"
#include "game/data/tables/TableJson.h"

namespace Tavrin::Data {

/// One player level: where it starts in total EXP, how long it is, and what reaching it gives.
struct UserEXPData {
  std::int32_t level = 0;
  std::int32_t exp = 0;             // total EXP at which this level starts
  std::int32_t diffexp = 0;         // EXP from the start of this level to the start of the next
  std::vector<RewardItem> rewards;  // extra rewards for reaching this level

  std::int32_t Level() const { return level; }
  std::int32_t EXP() const { return exp; }
  std::int32_t Diffexp() const { return diffexp; }
  /// Total EXP at which the next level starts.
  std::int32_t TotalNextEXP() const { return exp + diffexp; }

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("level", self.level);
    visit("exp", self.exp);
    visit("diffexp", self.diffexp);
    visit("rewards", self.rewards);
  }
};

/// The player-level table, rows in ascending level and exp.
struct UserEXP {
  std::string SheetName;  // where the authoring tool imports the rows from
  std::string WorksheetName;
  std::vector<RewardItem> baseRewards;  // given on every level-up
  std::vector<UserEXPData> dataArray;

  /// The row the player stands in at `totalExp`: the first row when its exp is
  /// at least `totalExp`, otherwise the last row whose exp is at most `totalExp`;
  /// an empty row for an empty table.
  UserEXPData GetDataByTotal(std::int32_t totalExp) const;
  /// The last row of `level`; an empty row (level 0) when there is none.
  UserEXPData GetDataByLevel(std::int32_t level) const;
  /// The first row's exp; 0 for an empty table.
  std::int32_t GetFirstEXP() const { return dataArray.empty() ? 0 : dataArray.front().exp; }
  const std::vector<RewardItem>& GetDefaultRewards() const { return baseRewards; }
  /// What reaching `row` gives: baseRewards, then the row's own rewards.
  std::vector<RewardItem> GetRewards(const UserEXPData& row) const;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("SheetName", self.SheetName);
    visit("WorksheetName", self.WorksheetName);
    visit("baseRewards", self.baseRewards);
    visit("dataArray", self.dataArray);
  }
};

}  // namespace Tavrin::Data
