/*
 * Turns upgrade attempts and squad changes in the lobby into named analytics events and hands them
 * to the hook held by DataHooks. Both calls read the player's data from DataManager::Current() at
 * the moment of the call and quietly log nothing when there is none. Nothing is kept between
 * calls, so the caller decides when an event is due.
 */
#include "game/lobby/heroes/LobbyAnalytics.h"

#include <string>
#include <vector>

#include "game/data/DataHooks.h"
#include "game/data/DataManager.h"

namespace Tavrin::UI::Lobby {

using GamePlay::AnalyticsParameter;
using GamePlay::DataHooks;
using GamePlay::DataManager;

namespace {

const char* EventName(UpgradeEventType type) {
  switch (type) {
    case UpgradeEventType::UPGRADE_HERO_SUCCESS: return "upgrade_hero_success";
    case UpgradeEventType::UPGRADE_HERO_FAIL: return "upgrade_hero_fail";
    case UpgradeEventType::UPGRADE_WEAPON_SUCCESS: return "upgrade_weapon_success";
    case UpgradeEventType::UPGRADE_WEAPON_FAIL: return "upgrade_weapon_fail";
  }
  // Reached only by a value outside the four, for instance one cast from an integer; the caller
  // drops the event on nullptr.
  return nullptr;
}

}  // namespace

void LobbyAnalytics::LogUpgradeReward(UpgradeEventType type, std::string_view reason, std::string_view id,
                                      std::int32_t curLevel, std::int32_t neededGem, std::int32_t neededGold,
                                      std::int32_t neededMaterial) {
  const DataManager* dm = DataManager::Current();
  const char* name = EventName(type);
  if (!dm || !name) return;
  // Decides what current_material reports: the scrolls held for a weapon event, 0 for a hero
  // event. The balances are read now, so a caller that logs after paying reports what is left.
  const bool weapon = type == UpgradeEventType::UPGRADE_WEAPON_SUCCESS || type == UpgradeEventType::UPGRADE_WEAPON_FAIL;
  const std::vector<AnalyticsParameter> parameters = {
      {"reason", std::string(reason)},
      {"id", std::string(id)},
      {"current_level", std::int64_t{curLevel}},
      {"required_gem", std::int64_t{neededGem}},
      {"required_gold", std::int64_t{neededGold}},
      {"required_material", std::int64_t{neededMaterial}},
      {"current_gem", std::int64_t{dm->GetGem()}},
      {"current_gold", std::int64_t{dm->GetCoin()}},
      {"current_material", std::int64_t{weapon ? dm->userBasicData.weaponScroll : 0}},
  };
  DataHooks::Get().logAnalyticsEvent(name, parameters);
}

void LobbyAnalytics::LogChangedFormation() {
  const DataManager* dm = DataManager::Current();
  if (!dm) return;
  DataHooks::Get().logAnalyticsEvent(
      "changed_hero_formation", {{"username", dm->userBasicData.name},
                                 {"userlevel", std::int64_t{dm->userBasicData.curLevel}},
                                 {"heroformation", dm->userHeroSlots.GetAnalyticEvent(dm->userHeroes)}});
}

}  // namespace Tavrin::UI::Lobby
