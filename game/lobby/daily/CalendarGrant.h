#pragma once
#include <optional>

#include "game/data/RewardItem.h"
#include "game/data/tables/DailyRewardsData.h"

namespace Tavrin::UI::Lobby {

/// Grants a calendar day's reward through the DataManager (saved at once) and
/// returns it as the reward to show; none, with a log line, for a unit the game
/// does not grant or when there is no DataManager.
std::optional<Data::RewardItem> GrantCalendarReward(const Data::CalendarReward& reward);

}  // namespace Tavrin::UI::Lobby
