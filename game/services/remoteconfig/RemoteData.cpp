/*
 * Gives the tuning record its log text and its equality test.
 */
#include "game/services/remoteconfig/RemoteData.h"

#include <fmt/format.h>

namespace Tavrin::Services {

// The two reward-ad limits are not part of the text, so a change in them does not show in the log.
std::string RemoteData::ToString() const {
  return fmt::format("starterGem: {0}, starterCoin: {1}, starterExp: {2},", starterGem, starterCoin, starterExp) +
         fmt::format(" starterWeaponScroll: {0}, starterHero: {1}, ", starterWeaponScroll, starterHero) +
         fmt::format("enemyDmgMultiple: {0}, enemyHPMultiple: {1},", enemyDmgMultiple, enemyHPMultiple) +
         "world: " + worldDataVersion + " ";
}

// Compares all ten fields, the multipliers exactly and without tolerance. A field added to the
// record has to be added here too, or records differing only in it would count as equal.
bool RemoteData::operator==(const RemoteData& o) const {
  return starterGem == o.starterGem && starterCoin == o.starterCoin && starterExp == o.starterExp &&
         starterWeaponScroll == o.starterWeaponScroll && starterHero == o.starterHero &&
         enemyDmgMultiple == o.enemyDmgMultiple && enemyHPMultiple == o.enemyHPMultiple &&
         worldDataVersion == o.worldDataVersion && rewardAdsLimitPerDay == o.rewardAdsLimitPerDay &&
         rewardAdsLimitPerMinutes == o.rewardAdsLimitPerMinutes;
}

}  // namespace Tavrin::Services
