#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/scenes/simulation/SpendingPolicy.h"

namespace Tavrin::Simulation {

/// One level as one simulated player met it.
struct LevelRecord {
  int chapter = 0;
  int level = 0;
  bool boss = false;  // a boss walks in one of its waves
  int attempts = 0;   // until the first win, or the cap when never won
  bool won = false;
  int stars = 0;        // of the winning attempt (or the last one)
  int wallPercent = 0;  // the wall's health left, in percent of its full health
  int squadPower = 0;   // the squad's attack damage with weapons, at the last attempt
  int playerLevel = 0;
  int coinsHeld = 0;  // after the win's rewards
  int gemsHeld = 0;
  int coinsSpent = 0;  // between the previous level's win and this one's
  int gemsSpent = 0;
  double minutes = 0;  // game time played since the new save, at the win
};

struct CampaignOptions {
  std::uint64_t seed = 1;
  std::filesystem::path contentDir;  // empty: the shipped campaign
  SpendingPolicy policy;
  int attemptCap = 10;            // a level not won in this many attempts ends the run
  int lastChapter = 0;            // 0: every chapter
  double maxBattleSeconds = 900;  // a battle longer than this counts as lost
};

struct CampaignRun {
  std::vector<LevelRecord> levels;  // in play order; stops at a level never won
  std::string error;                // empty unless the game did not run
};

/// Plays the campaign from a new save in a headless game of its own (one per process: the game's state is
/// global) and calls `progress` after every level.
CampaignRun PlayCampaign(const CampaignOptions& options, const std::function<void(const LevelRecord&)>& progress);

}  // namespace Tavrin::Simulation
