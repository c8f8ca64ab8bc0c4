/*
 * Collects what is wrong with a content set as a list of problems, so that one run can report
 * several; an empty list means the set passed. Both entry points walk the chapters in order and
 * hand them to the same chapter and level checks, which append to one shared list. One gets a
 * world in memory, where an unread chapter shows as an empty one; the other reads the files itself
 * and turns exceptions into problems. Chapter and level numbers come from the position, counted
 * from 1, and the records are held against them.
 */
#include "tools/authoring/ContentValidator.h"

#include <fmt/format.h>

#include <map>

#include "game/content/ContentLimits.h"

namespace Tavrin::Authoring {

using GamePlay::ChapterLevel;
using Ossel::AESEncryption::AES;

namespace {

void CheckLevel(const ChapterLevel& level, int chapter, int position, const std::set<int>& enemyIds,
                std::vector<ContentProblem>& out) {
  auto problem = [&](std::string text) { out.push_back({chapter, position, std::move(text)}); };
  if (level.level != position) problem(fmt::format("the record says level {0}", level.level));
  if (level.chapter != chapter) problem(fmt::format("the record says chapter {0}", level.chapter));
  for (std::string& outOfRange : Content::LevelRangeProblems(level)) problem(std::move(outOfRange));
  if (level.waves.empty()) {
    problem("has no wave");
    // Going on would call waves.back() on an empty list, which is undefined.
    return;
  }
  std::map<int, int> counted;
  // Remembers the first appearance of each id, which the map, sorted by id, would lose.
  std::vector<int> order;
  for (std::size_t w = 0; w < level.waves.size(); ++w) {
    const auto& wave = level.waves[w];
    for (std::size_t e = 0; e < wave.enemies.size(); ++e) {
      const auto& entry = wave.enemies[e];
      const std::string where = fmt::format("wave {0} entry {1}", w + 1, e + 1);
      if (entry.row < 0 || entry.row >= ChapterLevel::enemyRowCount || entry.column < 0 ||
          entry.column >= ChapterLevel::enemyColCount)
        problem(fmt::format("{0} at row {1}, column {2} is outside the spawn grid", where, entry.row, entry.column));
      // Ids below 1 are not reported here, but they do not count as spawnable in the final wave
      // either.
      if (entry.enemyId >= 1 && !enemyIds.count(entry.enemyId))
        problem(fmt::format("{0}: enemy {1} has no template", where, entry.enemyId));
      // Ids divisible by ten must be marked as bosses and others must not. This includes 0, which
      // is expected to carry the flag.
      if (entry.isBoss != (entry.enemyId % 10 == 0))
        problem(fmt::format("{0}: enemy {1} is {2}marked as a boss", where, entry.enemyId, entry.isBoss ? "" : "not "));
      if (!counted.count(entry.enemyId)) order.push_back(entry.enemyId);
      ++counted[entry.enemyId];
    }
  }
  // Only the last wave is looked at, and one entry with an id of at least 1 and a template is
  // enough.
  bool spawnable = false;
  for (const auto& entry : level.waves.back().enemies)
    spawnable = spawnable || (entry.enemyId >= 1 && enemyIds.count(entry.enemyId));
  if (!spawnable) problem("the final wave has no enemy that can be spawned, so the level can never be won");

  // The comparison is in order: ids 1, 10, 1 need {1, 2}, {10, 1}, and the same counts listed the
  // other way round are a problem.
  std::vector<ChapterLevel::UsedEnemy> expected;
  for (int id : order) expected.push_back({id, counted[id]});
  if (level.usedEnemies != expected) problem("usedEnemies does not match the enemies of the waves");
}

void CheckChapter(const Content::Chapter& c, int chapter, const std::set<int>& enemyIds,
                  std::vector<ContentProblem>& out) {
  if (c.basic.id != chapter) out.push_back({chapter, 0, fmt::format("the file carries chapter id {0}", c.basic.id)});
  if (c.levels.empty()) out.push_back({chapter, 0, "has no level"});
  if (c.levels.size() > Content::ContentLimits::MAX_LEVELS)
    out.push_back(
        {chapter, 0,
         fmt::format("has {0} levels; at most {1} are played", c.levels.size(), Content::ContentLimits::MAX_LEVELS)});
  // Levels past the limit are still checked, each against its place: the one at index 1 must say
  // level 2.
  for (std::size_t l = 0; l < c.levels.size(); ++l)
    CheckLevel(c.levels[l], chapter, static_cast<int>(l) + 1, enemyIds, out);
}

}  // namespace

std::string ContentProblem::ToString() const {
  // Zero marks the wider scope, so the chapter is tested before the level: {0, 0} is the set, {2,
  // 0} is chapter 2.
  if (chapter == 0) return "Content set: " + text;
  if (level == 0) return fmt::format("Chapter {0}: {1}", chapter, text);
  return fmt::format("Chapter {0} level {1}: {2}", chapter, level, text);
}

std::vector<ContentProblem> ValidateWorld(const Ossel::AESEncryption::World& world, const std::set<int>& enemyIds) {
  std::vector<ContentProblem> out;
  if (world.second.empty()) out.push_back({0, 0, "the world index lists no chapter"});
  for (std::size_t i = 0; i < world.second.size(); ++i) {
    const int chapter = static_cast<int>(i) + 1;
    const auto& c = world.second[i];
    if (c.IsEmpty())
      out.push_back({chapter, 0, "the chapter file is missing or cannot be read"});
    else
      CheckChapter(c, chapter, enemyIds, out);
  }
  return out;
}

std::vector<ContentProblem> ValidateFolder(const std::filesystem::path& folder, const std::set<int>& enemyIds) {
  // Chunked reading takes whole files too (a file is one chunk up to 10000016 bytes).
  Content::WorldInfo info;
  // Without an index the number of chapters is unknown, so this problem is returned alone.
  try {
    info = AES::LoadWorld(folder / "world.json");
  } catch (const std::exception& e) {
    return {{0, 0, fmt::format("the world index cannot be read: {0}", e.what())}};
  }
  std::vector<ContentProblem> out;
  if (info.chapterLinks.empty()) out.push_back({0, 0, "the world index lists no chapter"});
  // The links only give the count; the files are opened as 1.json, 2.json, ... in `folder`, not
  // through the link text.
  for (std::size_t id = 1; id <= info.chapterLinks.size(); ++id) {
    const int chapter = static_cast<int>(id);
    // Caught per chapter, so one unreadable file does not keep the next ones from being checked.
    try {
      CheckChapter(AES::GetChapter(folder / fmt::format("{0}.json", id)), chapter, enemyIds, out);
    } catch (const std::exception& e) {
      out.push_back({chapter, 0, fmt::format("the chapter file cannot be read: {0}", e.what())});
    }
  }
  return out;
}

}  // namespace Tavrin::Authoring
