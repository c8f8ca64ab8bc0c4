#pragma once
#include <cstdint>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/scenes/simulation/CampaignRun.h"

namespace Tavrin::Simulation {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelRecord, chapter, level, boss, attempts, won, stars, wallPercent,
                                                squadPower, playerLevel, coinsHeld, gemsHeld, coinsSpent, gemsSpent,
                                                minutes)

/// One seed's run, as the report takes it.
struct SeedRun {
  std::uint64_t seed = 0;
  std::vector<LevelRecord> levels;
};

/// One level over every seed that reached it. Medians of the seeds' records.
struct LevelSummary {
  int chapter = 0;
  int level = 0;
  bool boss = false;
  int seedsReached = 0;
  int seedsWon = 0;
  double attempts = 0;  // median attempts until the first win
  int attemptsMax = 0;
  double winRate = 0;  // wins per attempt, over every attempt of every seed
  double stars = 0;
  double wallPercent = 0;
  double squadPower = 0;
  double playerLevel = 0;
  double coinsHeld = 0;
  double gemsHeld = 0;
  double coinsSpent = 0;
  double gemsSpent = 0;
  double minutes = 0;  // cumulative game time at the win
};

/// Per level in campaign order, from every seed's run.
std::vector<LevelSummary> Summarise(const std::vector<SeedRun>& runs);

void WriteCsv(const std::vector<LevelSummary>& levels, std::ostream& out);
void WriteJson(const std::vector<SeedRun>& runs, const std::vector<LevelSummary>& levels, std::ostream& out);

/// The rules a shipped campaign keeps that do not need the whole campaign: a new player's first three
/// levels are won at the first attempt by every seed, and every seed wins every level it reaches within
/// the attempt cap. One line per broken rule; empty when all hold.
std::vector<std::string> CheckFirstMinutesAndWinnable(const std::vector<SeedRun>& runs);

/// The curve rules of the whole campaign: a median of at most 3 attempts per level; the wall's health left
/// falls within each chapter and rises at each chapter's first level, but not above the previous chapter's
/// first level; a boss level takes one attempt more, or 20 points less wall, than the level before; the
/// campaign takes 2 to 4 hours of game time. One line per broken rule.
std::vector<std::string> CheckCurve(const std::vector<LevelSummary>& levels);

}  // namespace Tavrin::Simulation
