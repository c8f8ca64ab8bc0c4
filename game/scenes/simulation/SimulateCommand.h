#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "game/scenes/simulation/CampaignRun.h"

namespace Tavrin::Simulation {

struct SimulateOptions {
  std::vector<std::uint64_t> seeds{1};
  int jobs = 1;                     // seeds played at once, each in a process of its own
  CampaignOptions campaign;         // its seed is set per run
  std::filesystem::path reportDir;  // campaign.csv, campaign.json and campaign.png go here
};

/// Plays every seed's campaign, prints each level as it ends, writes the report and the chart, and prints
/// the rules the curve breaks. Exit code: 0 when every rule that applies holds (the curve's only when the
/// whole campaign was played), 1 when one does not, 2 when the game did not run.
int RunSimulation(const SimulateOptions& options, std::ostream& out);

/// "1-20" or "3,5,8" (or both, "1-3,9"); false for anything else.
bool ParseSeeds(std::string_view text, std::vector<std::uint64_t>& seeds);

}  // namespace Tavrin::Simulation
