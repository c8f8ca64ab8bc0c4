#pragma once
#include <cstdint>
#include <string>

#include "game/data/UserHeroData.h"
#include "game/data/tables/HeroBaseData.h"

namespace Tavrin::UI::Lobby {

/// What an upgrade attempt came to: the outcome text the analytics report
/// ("success", "owned", "max_level", "limit_by_user_level", "fail_data",
/// "out_of_gem", "out_of_gold") and the costs of the next level.
struct HeroUpgradeResult {
  bool success = false;
  std::string reason;
  std::int32_t gemCost = 0;
  std::int32_t coinCost = 0;
  bool operator==(const HeroUpgradeResult&) const = default;
};

/// The rules of raising a hero one level, tested in this order: owned, below
/// the top of its table, below the player's level (a hero never passes its
/// player), a row for the next level, enough gems, then enough coins.
/// `success` says the upgrade may go ahead; nothing is changed here.
HeroUpgradeResult CheckHeroUpgrade(const Data::UnitDataDetail& hero, const Data::UserHeroBasic* owned,
                                   std::int32_t playerLevel, std::int32_t gems, std::int32_t coins);

}  // namespace Tavrin::UI::Lobby
