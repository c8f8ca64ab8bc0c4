/*
 * Condenses simulated campaign runs into one summary per level, writes the result as CSV or JSON
 * and checks it against the limits set for the game's difficulty. Summarise groups the records of
 * all seeds by level and takes medians; the writers and CheckCurve work on its output.
 * CheckFirstMinutesAndWinnable reads the raw runs instead, so that a single bad seed is not hidden
 * by a median. Both checks return one message per broken rule, and an empty list means that
 * everything held.
 */
#include "game/scenes/simulation/CampaignReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <utility>

namespace Tavrin::Simulation {
namespace {

// Takes its argument by value because it sorts it, which leaves the caller's list untouched. An
// odd count gives the middle value; an even one gives the mean of the middle two, so 1, 2, 4 and
// 10 give 3.
double Median(std::vector<double> values) {
  // Without this test an empty list would make n / 2 - 1 wrap around and read outside the vector.
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Name(int chapter, int level) { return fmt::format("{0}-{1}", chapter, level); }

}  // namespace

std::vector<LevelSummary> Summarise(const std::vector<SeedRun>& runs) {
  // The map sorts by chapter and then by level, which gives the output the order CheckCurve
  // depends on. It holds pointers into runs, so runs must not change while this function works.
  std::map<std::pair<int, int>, std::vector<const LevelRecord*>> byLevel;
  for (const SeedRun& run : runs)
    for (const LevelRecord& r : run.levels) byLevel[{r.chapter, r.level}].push_back(&r);
  std::vector<LevelSummary> out;
  for (const auto& [key, records] : byLevel) {
    LevelSummary s;
    s.chapter = key.first;
    s.level = key.second;
    // Counts records, which equals the number of seeds as long as a run holds at most one record
    // per level. A level that no seed reached gets no summary at all.
    s.seedsReached = static_cast<int>(records.size());
    std::vector<double> attempts, stars, wall, power, level, coins, gems, coinsSpent, gemsSpent, minutes;
    int allAttempts = 0;
    for (const LevelRecord* r : records) {
      s.boss = s.boss || r->boss;
      s.seedsWon += r->won;
      s.attemptsMax = std::max(s.attemptsMax, r->attempts);
      allAttempts += r->attempts;
      attempts.push_back(r->attempts);
      stars.push_back(r->stars);
      wall.push_back(r->wallPercent);
      power.push_back(r->squadPower);
      level.push_back(r->playerLevel);
      coins.push_back(r->coinsHeld);
      gems.push_back(r->gemsHeld);
      coinsSpent.push_back(r->coinsSpent);
      gemsSpent.push_back(r->gemsSpent);
      minutes.push_back(r->minutes);
    }
    // Wins are divided by attempts, not by seeds: three seeds that win after 1, 2 and 3 attempts
    // give 3 / 6 = 0.5. The test avoids a division by zero when no attempt was recorded.
    s.winRate = allAttempts ? static_cast<double>(s.seedsWon) / allAttempts : 0;
    // Each median is taken on its own, so one summary can combine values from different seeds.
    // Attempts of 1, 1 and 5 give a median of 1, while attemptsMax still shows the 5.
    s.attempts = Median(attempts);
    s.stars = Median(stars);
    s.wallPercent = Median(wall);
    s.squadPower = Median(power);
    s.playerLevel = Median(level);
    s.coinsHeld = Median(coins);
    s.gemsHeld = Median(gems);
    s.coinsSpent = Median(coinsSpent);
    s.gemsSpent = Median(gemsSpent);
    s.minutes = Median(minutes);
    out.push_back(s);
  }
  return out;
}

void WriteCsv(const std::vector<LevelSummary>& levels, std::ostream& out) {
  // The column names must stay in the same order as the format arguments below; nothing else ties
  // them together.
  out << "level,boss,seeds_reached,seeds_won,attempts_median,attempts_max,win_rate,stars_median,wall_percent_median,"
         "squad_power_median,player_level_median,coins_held_median,gems_held_median,coins_spent_median,"
         "gems_spent_median,minutes_median\n";
  for (const LevelSummary& s : levels)
    out << fmt::format("{0},{1},{2},{3},{4},{5},{6:.3f},{7},{8},{9},{10},{11},{12},{13},{14},{15:.1f}\n",
                       Name(s.chapter, s.level), s.boss ? 1 : 0, s.seedsReached, s.seedsWon, s.attempts, s.attemptsMax,
                       s.winRate, s.stars, s.wallPercent, s.squadPower, s.playerLevel, s.coinsHeld, s.gemsHeld,
                       s.coinsSpent, s.gemsSpent, s.minutes);
}

// Expects levels to be the summary of these same runs. For every level it searches all records
// again, and a level without a match gets an empty perSeed list.
void WriteJson(const std::vector<SeedRun>& runs, const std::vector<LevelSummary>& levels, std::ostream& out) {
  nlohmann::json doc;
  doc["seeds"] = nlohmann::json::array();
  for (const SeedRun& run : runs) doc["seeds"].push_back(run.seed);
  doc["levels"] = nlohmann::json::array();
  for (const LevelSummary& s : levels) {
    nlohmann::json perSeed = nlohmann::json::array();
    for (const SeedRun& run : runs)
      for (const LevelRecord& r : run.levels)
        if (r.chapter == s.chapter && r.level == s.level) {
          nlohmann::json one = r;
          // Taken out of its run, a record no longer tells which seed it came from, so the seed is
          // added to the copy.
          one["seed"] = run.seed;
          perSeed.push_back(std::move(one));
        }
    doc["levels"].push_back({{"level", Name(s.chapter, s.level)},
                             {"boss", s.boss},
                             {"seedsReached", s.seedsReached},
                             {"seedsWon", s.seedsWon},
                             {"attemptsMedian", s.attempts},
                             {"attemptsMax", s.attemptsMax},
                             {"winRate", s.winRate},
                             {"starsMedian", s.stars},
                             {"wallPercentMedian", s.wallPercent},
                             {"squadPowerMedian", s.squadPower},
                             {"playerLevelMedian", s.playerLevel},
                             {"coinsHeldMedian", s.coinsHeld},
                             {"gemsHeldMedian", s.gemsHeld},
                             {"coinsSpentMedian", s.coinsSpent},
                             {"gemsSpentMedian", s.gemsSpent},
                             {"minutesMedian", s.minutes},
                             {"perSeed", std::move(perSeed)}});
  }
  // Indented by two spaces. The json type sorts the keys of an object, so they appear
  // alphabetically and not in the order written above.
  out << doc.dump(2) << '\n';
}

std::vector<std::string> CheckFirstMinutesAndWinnable(const std::vector<SeedRun>& runs) {
  std::vector<std::string> broken;
  for (const SeedRun& run : runs)
    for (const LevelRecord& r : run.levels) {
      // Covers levels 1-1 to 1-3, where anything but exactly one attempt is reported. If such a
      // level was also never won, the next test adds a second message for it.
      if (r.chapter == 1 && r.level <= 3 && r.attempts != 1)
        broken.push_back(fmt::format("seed {0}: {1} took {2} attempts (a new player wins it at the first)", run.seed,
                                     Name(r.chapter, r.level), r.attempts));
      if (!r.won)
        broken.push_back(
            fmt::format("seed {0}: {1} was not won in {2} attempts", run.seed, Name(r.chapter, r.level), r.attempts));
    }
  return broken;
}

// Needs the levels in the order Summarise gives, since each is compared with its neighbour. Within
// a chapter wallPercent may fall or stay equal but not rise; a new chapter must start above the
// end of the last one, yet not above its start.
std::vector<std::string> CheckCurve(const std::vector<LevelSummary>& levels) {
  std::vector<std::string> broken;
  const LevelSummary* firstOfPrevious = nullptr;
  const LevelSummary* firstOfChapter = nullptr;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const LevelSummary& s = levels[i];
    const LevelSummary* before = i ? &levels[i - 1] : nullptr;
    const std::string name = Name(s.chapter, s.level);
    // The median can be a half: 3 still passes, 3.5 is reported.
    if (s.attempts > 3) broken.push_back(fmt::format("{0}: {1} attempts on median (at most 3)", name, s.attempts));
    if (before && before->chapter != s.chapter) {
      // At this point firstOfChapter still refers to the chapter that has just ended. It has to be
      // saved before the block further down overwrites it with the new chapter's first level.
      firstOfPrevious = firstOfChapter;
      if (s.wallPercent <= before->wallPercent)
        broken.push_back(fmt::format("{0}: the wall ends at {1}%, not above the chapter before's last {2}%", name,
                                     s.wallPercent, before->wallPercent));
    } else if (before && s.wallPercent > before->wallPercent) {
      broken.push_back(fmt::format("{0}: the wall ends at {1}%, above {2}% of the level before", name, s.wallPercent,
                                   before->wallPercent));
    }
    // Also true for the very first level, where firstOfPrevious is still null and the comparison
    // is skipped. For a chapter that began at 90% and ended at 40%, the next one must start above
    // 40% and at no more than 90%.
    if (!before || before->chapter != s.chapter) {
      firstOfChapter = &s;
      if (firstOfPrevious && s.wallPercent > firstOfPrevious->wallPercent)
        broken.push_back(fmt::format("{0}: the wall ends at {1}%, above the previous chapter's first level ({2}%)",
                                     name, s.wallPercent, firstOfPrevious->wallPercent));
    }
    // A boss passes if it takes at least one more attempt or leaves the wall at least 20 points
    // lower. After a level with 1 attempt and 70%, a boss with 2 attempts or with 50% is accepted,
    // while 1 attempt and 55% is reported.
    if (s.boss && before && before->chapter == s.chapter && s.attempts < before->attempts + 1 &&
        s.wallPercent > before->wallPercent - 20)
      broken.push_back(fmt::format("{0}: a boss level no harder than the one before ({1} attempts, wall {2}%)", name,
                                   s.attempts, s.wallPercent));
  }
  // The last level's median minutes are used as the length of the whole campaign, so minutes has
  // to be a running total. An empty list counts as 0 hours and is reported; exactly 2 and exactly
  // 4 hours pass.
  const double hours = levels.empty() ? 0 : levels.back().minutes / 60;
  if (hours < 2 || hours > 4)
    broken.push_back(fmt::format("the campaign takes {0:.2f} hours of game time (2 to 4)", hours));
  return broken;
}

}  // namespace Tavrin::Simulation
