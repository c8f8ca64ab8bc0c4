#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "tools/authoring/Worksheet.h"

namespace Tavrin::Authoring {

/// Which level table of a data file to replace: a hero's (items[].data.id ==
/// heroId, in Heroes.json) or, with no hero, the file's own LevelData (Bow.json).
struct LevelTableTarget {
  std::filesystem::path dataFile;
  std::optional<int> heroId;
};

/// Reads the level rows of `sheet` (from row 2 up to the first row with an empty
/// first cell: level, hp, dmg, atkRange, atkRate, critRate, critDmg, coinCost,
/// gemCost, evolve) and writes them as the target's LevelData.levels, keeping
/// the rest of the data file as it was. Returns the number of rows. Throws
/// ImportError naming the cell for a malformed number, or the file for a bad target.
int ImportLevelTable(const Worksheet& sheet, const LevelTableTarget& target);

}  // namespace Tavrin::Authoring
