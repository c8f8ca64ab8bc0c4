// The rules the report checks the difficulty curve against, on small made-up campaigns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scenes/simulation/CampaignReport.h"
#include "game/scenes/simulation/SimulateCommand.h"

namespace simulationtest {
namespace {

using Tavrin::Simulation::LevelRecord;
using Tavrin::Simulation::LevelSummary;
using Tavrin::Simulation::SeedRun;

// Only the fields the curve rules are tried on are set, and the seed counts and win rate stay at
// their defaults.
LevelSummary Level(int chapter, int level, double attempts, double wall, double minutes, bool boss = false) {
  LevelSummary s;
  s.chapter = chapter;
  s.level = level;
  s.attempts = attempts;
  s.wallPercent = wall;
  s.minutes = minutes;
  s.boss = boss;
  return s;
}

// Matches a fragment anywhere in a line, so the tests stay independent of the rest of a message's
// wording.
bool Mentions(const std::vector<std::string>& lines, const std::string& what) {
  for (const std::string& line : lines)
    if (line.find(what) != std::string::npos) return true;
  return false;
}

// Two chapters of three levels, the last of each a boss; every rule holds.
std::vector<LevelSummary> GoodCurve() {
  // The arguments after chapter and level are attempts, wall percent and minutes. The wall falls
  // inside each chapter (95, 90, 60), and 2-1 opens at 80, above the 60 that chapter 1 ended on
  // but below the 95 it opened on. The last level's 180 minutes make a campaign of 3 hours.
  return {Level(1, 1, 1, 95, 20),  Level(1, 2, 1, 90, 40),  Level(1, 3, 2, 60, 60, true),
          Level(2, 1, 1, 80, 100), Level(2, 2, 2, 70, 140), Level(2, 3, 3, 40, 180, true)};
}

TEST(CurveRules, EachBrokenRuleIsNamedAtItsLevel) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; one that captures
    // would not convert.
    void (*breakIt)(std::vector<LevelSummary>&);
    const char* expected;  // empty: every rule holds
  };
  // The index counts through both chapters, so c[3] is 2-1 and c[5] is 2-3. The boss case leaves
  // 2-3 at 2 attempts, the same as 2-2, although its wall of 55 is still under 70. The length is
  // read from the last level's minutes: 100 / 60 gives 1.67 hours and 300 / 60 gives 5.00.
  const Case cases[] = {
      {"the good curve", [](std::vector<LevelSummary>&) {}, ""},
      {"four attempts on median", [](std::vector<LevelSummary>& c) { c[4].attempts = 4; }, "2-2: 4 attempts"},
      {"the wall rises inside a chapter", [](std::vector<LevelSummary>& c) { c[1].wallPercent = 97; },
       "1-2: the wall ends at 97%, above"},
      {"a chapter opens no easier than the last ended", [](std::vector<LevelSummary>& c) { c[3].wallPercent = 55; },
       "2-1: the wall ends at 55%, not above"},
      {"a chapter opens easier than the previous one opened",
       [](std::vector<LevelSummary>& c) { c[3].wallPercent = 99; }, "above the previous chapter's first level"},
      {"a boss no harder than its neighbour",
       [](std::vector<LevelSummary>& c) { c[5].attempts = 2, c[5].wallPercent = 55; }, "2-3: a boss level"},
      {"too short a campaign", [](std::vector<LevelSummary>& c) { c[5].minutes = 100; }, "1.67 hours"},
      {"too long a campaign", [](std::vector<LevelSummary>& c) { c[5].minutes = 300; }, "5.00 hours"},
  };
  for (const Case& c : cases) {
    // Each case breaks a fresh copy, so that one case's change can't show up in the next.
    std::vector<LevelSummary> curve = GoodCurve();
    c.breakIt(curve);
    const std::vector<std::string> broken = Tavrin::Simulation::CheckCurve(curve);
    // An empty fragment is found in any line, so the case where every rule holds has to check for
    // an empty list instead.
    if (std::string(c.expected).empty())
      EXPECT_TRUE(broken.empty()) << c.name << ": " << (broken.empty() ? "" : broken.front());
    else
      EXPECT_TRUE(Mentions(broken, c.expected)) << c.name << ": " << broken.size() << " lines";
  }
}

TEST(CurveRules, TheFirstMinutesAndTheCapAreCheckedPerSeed) {
  const auto record = [](int level, int attempts, bool won) {
    LevelRecord r;
    r.chapter = 1, r.level = level, r.attempts = attempts, r.won = won;
    return r;
  };
  // 1-4 may take three attempts, because the first-attempt rule covers just the first three
  // levels.
  const std::vector<SeedRun> good{
      {1, {record(1, 1, true), record(2, 1, true), record(3, 1, true), record(4, 3, true)}}};
  EXPECT_TRUE(Tavrin::Simulation::CheckFirstMinutesAndWinnable(good).empty());

  // Seed 1 keeps the rules, so both expected lines come from seed 7: one for a second attempt on
  // 1-3, one for 1-4 being lost after 5.
  const std::vector<SeedRun> bad{
      {1, {record(1, 1, true), record(2, 1, true), record(3, 1, true)}},
      {7, {record(1, 1, true), record(2, 1, true), record(3, 2, true), record(4, 5, false)}}};
  const std::vector<std::string> broken = Tavrin::Simulation::CheckFirstMinutesAndWinnable(bad);
  EXPECT_EQ(broken.size(), 2u);
  EXPECT_TRUE(Mentions(broken, "seed 7: 1-3 took 2 attempts"));
  EXPECT_TRUE(Mentions(broken, "seed 7: 1-4 was not won in 5 attempts"));
}

TEST(CurveRules, MediansAndTheWinRateComeFromEverySeedThatReachedTheLevel) {
  const auto record = [](int attempts, int wall, bool won) {
    LevelRecord r;
    r.chapter = 1, r.level = 1, r.attempts = attempts, r.wallPercent = wall, r.won = won;
    return r;
  };
  // Attempts sort to 1, 2, 3, 4 with a median of 2.5, and walls to 0, 40, 70, 90 with a median of
  // 55. The seed that never won counts in both. The win rate is 3 wins over 1 + 3 + 2 + 4 = 10
  // attempts, not over 4 seeds.
  const std::vector<SeedRun> runs{
      {1, {record(1, 90, true)}}, {2, {record(3, 40, true)}}, {3, {record(2, 70, true)}}, {4, {record(4, 0, false)}}};
  const std::vector<LevelSummary> levels = Tavrin::Simulation::Summarise(runs);
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].seedsReached, 4);
  EXPECT_EQ(levels[0].seedsWon, 3);
  EXPECT_DOUBLE_EQ(levels[0].attempts, 2.5);
  EXPECT_DOUBLE_EQ(levels[0].wallPercent, 55);
  EXPECT_EQ(levels[0].attemptsMax, 4);
  EXPECT_DOUBLE_EQ(levels[0].winRate, 3.0 / 10);
}

TEST(CurveRules, SeedsReadAsRangesAndLists) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<std::uint64_t> seeds;
  };
  const Case cases[] = {{"1-3", true, {1, 2, 3}}, {"4,9", true, {4, 9}}, {"1-2,7", true, {1, 2, 7}},
                        {"5", true, {5}},         {"3-1", false, {}},    {"", false, {}},
                        {"a", false, {}},         {"1,,2", false, {}},   {"1-", false, {}}};
  for (const Case& c : cases) {
    std::vector<std::uint64_t> seeds;
    EXPECT_EQ(Tavrin::Simulation::ParseSeeds(c.text, seeds), c.ok) << c.text;
    // The list is compared just for accepted text; what a refused one leaves in it is not fixed
    // here.
    if (c.ok) {
      EXPECT_EQ(seeds, c.seeds) << c.text;
    }
  }
}

}  // namespace
}  // namespace simulationtest
