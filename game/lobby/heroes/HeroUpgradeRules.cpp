/*
 * Decides whether a hero may go up one level, returning at the first rule that fails.
 */
#include "game/lobby/heroes/HeroUpgradeRules.h"

namespace Tavrin::UI::Lobby {

HeroUpgradeResult CheckHeroUpgrade(const Data::UnitDataDetail& hero, const Data::UserHeroBasic* owned,
                                   std::int32_t playerLevel, std::int32_t gems, std::int32_t coins) {
  if (!owned) return {false, "owned"};
  if (hero.IsMaxLevel(owned->level)) return {false, "max_level"};
  // Equal levels are refused too: with the player at 10, a hero at 9 may rise to 10 but no
  // further.
  if (owned->level >= playerLevel) return {false, "limit_by_user_level"};
  const Data::UnitLevel* next = hero.GetNextLevel(owned->level);
  if (!next) return {false, "fail_data"};
  // Costs are reported from here on; earlier refusals leave them at 0.
  if (gems < next->gemCost) return {false, "out_of_gem", next->gemCost, next->coinCost};
  if (coins < next->coinCost) return {false, "out_of_gold", next->gemCost, next->coinCost};
  return {true, "success", next->gemCost, next->coinCost};
}

}  // namespace Tavrin::UI::Lobby
