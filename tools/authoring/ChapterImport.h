#pragma once
#include <string>

#include "game/data/catalogue/Chapter.h"
#include "game/data/catalogue/ChapterLevel.h"
#include "tools/authoring/Worksheet.h"

namespace Tavrin::Authoring {

/// The worksheet of level `level`: "01" ... "09", then "10", "11", ...
std::string LevelWorksheetName(int level);

/// Builds a chapter from its info worksheet (rows ID, NAME, BG, BANNER,
/// THEME_COLOR, LEVEL with a VALUE column) and one worksheet per level. Logs
/// progress per worksheet; throws ImportError naming the worksheet, row and
/// column of a malformed cell, or a missing worksheet.
Content::Chapter ImportChapter(SpreadsheetReader& reader, const std::string& infoWorksheet = "Info");

/// Rebuilds the level's normal and hard rewards from the reward rows ("CoinReward",
/// ... "Hero") and their "Normal" / "Hard" columns; a cell that is empty, no
/// whole number, or not above 0 gives no reward.
void ImportLevelRewards(GamePlay::ChapterLevel& level, const Worksheet& sheet);

/// Rebuilds the rewards, waves and used enemies of a level from its worksheet:
/// 6-row wave blocks from row 11 (wave number, then dmgScale, hpScale, gemScale,
/// coinScale, nextWave in cells 1 (normal) and 2 (hard); grid rows 0..4 with
/// enemy ids in cells 4..8 for columns 0..4). Cell 3 would be grid column -1,
/// which the spawn grid cannot place: a number there is left out with a warning.
void ImportLevelStats(GamePlay::ChapterLevel& level, const Worksheet& sheet);

}  // namespace Tavrin::Authoring
