#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "game/data/catalogue/Chapter.h"
#include "game/data/catalogue/ChapterLevel.h"
#include "game/data/catalogue/WorldInfo.h"

namespace Tavrin::Content {

/// What a content set may hold: the game refuses a file beyond these (with a
/// message naming what), and `tavrin-author validate` reports it to the designer.
struct ContentLimits {
  /// Chapters of a world index: each is a file to download and load at start-up.
  static constexpr std::size_t MAX_CHAPTERS = 100;
  static constexpr std::size_t MAX_LEVELS = 100;  // of one chapter
  /// A wave's hpScale and dmgScale multiply the enemies' base numbers (0 counts as 1).
  static constexpr float MAX_SCALE = 1000;
  static constexpr float MAX_NEXT_WAVE = 3600;  // seconds to the next wave
};

/// What in the level lies outside the limits or the range its fields take
/// ("wave 3: hpScale 1e+38 is outside 0..1000"); empty when everything fits.
std::vector<std::string> LevelRangeProblems(const GamePlay::ChapterLevel& level);

/// Throw std::runtime_error naming the first thing beyond the limits.
void CheckWorldLimits(const WorldInfo& world);
void CheckChapterLimits(const Chapter& chapter);

}  // namespace Tavrin::Content
