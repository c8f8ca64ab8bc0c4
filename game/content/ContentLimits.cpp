/*
 * Refuses content outside the playable limits by throwing. A world is checked by its chapter count
 * alone; a chapter by its level count, then by the numbers in each level, which LevelRangeProblems
 * returns as a list instead of throwing.
 */
#include "game/content/ContentLimits.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace Tavrin::Content {
namespace {

void CheckRange(std::vector<std::string>& out, const std::string& where, const char* field, double value, double low,
                double high) {
  // Both bounds are allowed values, so a scale of 0 passes. NaN and infinity are reported like any
  // number out of range.
  if (std::isfinite(value) && value >= low && value <= high) return;
  out.push_back(fmt::format("{0}: {1} {2} is outside {3}..{4}", where, field, value, low, high));
}

}  // namespace

std::vector<std::string> LevelRangeProblems(const GamePlay::ChapterLevel& level) {
  std::vector<std::string> out;
  constexpr double MAX_AMOUNT = std::numeric_limits<std::int32_t>::max();
  for (std::size_t r = 0; r < level.normalRewards.size(); ++r)
    // The designers' sheets give a reward only for a number above 0.
    CheckRange(out, fmt::format("reward {0}", r + 1), "value", level.normalRewards[r].value, 1, MAX_AMOUNT);
  for (std::size_t w = 0; w < level.waves.size(); ++w) {
    const auto& config = level.waves[w].normalConfig;
    const std::string where = fmt::format("wave {0}", w + 1);
    CheckRange(out, where, "hpScale", config.hpScale, 0, ContentLimits::MAX_SCALE);
    CheckRange(out, where, "dmgScale", config.dmgScale, 0, ContentLimits::MAX_SCALE);
    CheckRange(out, where, "nextWave", config.nextWave, 0, ContentLimits::MAX_NEXT_WAVE);
  }
  return out;
}

void CheckWorldLimits(const WorldInfo& world) {
  if (world.chapterLinks.size() > ContentLimits::MAX_CHAPTERS)
    throw std::runtime_error(fmt::format("the world index lists {0} chapters; at most {1} are played",
                                         world.chapterLinks.size(), ContentLimits::MAX_CHAPTERS));
}

void CheckChapterLimits(const Chapter& chapter) {
  // Tested first, so an oversized chapter is refused without walking through its levels.
  if (chapter.levels.size() > ContentLimits::MAX_LEVELS)
    throw std::runtime_error(fmt::format("chapter {0} has {1} levels; at most {2} are played", chapter.basic.id,
                                         chapter.levels.size(), ContentLimits::MAX_LEVELS));
  // Gathers every problem into one message, so a single load shows them all. Positions are counted
  // from 1: a zero in the second reward of the first level reads "level 1 reward 2: value 0 ...",
  // with "; " between entries.
  std::string problems;
  for (std::size_t l = 0; l < chapter.levels.size(); ++l)
    for (const std::string& problem : LevelRangeProblems(chapter.levels[l]))
      problems += fmt::format("{0}level {1} {2}", problems.empty() ? "" : "; ", l + 1, problem);
  if (!problems.empty()) throw std::runtime_error(fmt::format("chapter {0}: {1}", chapter.basic.id, problems));
}

}  // namespace Tavrin::Content
