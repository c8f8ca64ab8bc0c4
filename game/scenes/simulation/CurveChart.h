#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/scenes/simulation/CampaignReport.h"

namespace Tavrin::Simulation {

/// Draws the difficulty curve with the game's own renderer, off-screen, into a portrait PNG: median and
/// worst attempts per level above, the wall's health left below, chapters split by lines and boss levels
/// marked in red. False when the picture could not be written.
bool DrawCurveChart(const std::vector<LevelSummary>& levels, const std::string& caption,
                    const std::filesystem::path& png);

}  // namespace Tavrin::Simulation
