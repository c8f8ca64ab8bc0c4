/*
 * Fills two hooks through which the player data reaches the content loader and the remote
 * settings. Both lambdas read `remoteData` when they are called, not when installed, so values
 * that arrive in between are used.
 */
#include "game/content/ContentHooks.h"

#include "game/content/WorldLoader.h"
#include "game/data/DataHooks.h"
#include "game/data/DataManager.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"

namespace Tavrin::Content {

using GamePlay::DataHooks;
using GamePlay::DataManager;
using Services::RemoteConfigManager;

void InstallContentHooks() {
  DataHooks& hooks = DataHooks::Get();
  // The save callback keeps `dm` by reference, so the DataManager must outlive the load returned
  // here.
  hooks.loadWorldData = [](DataManager& dm) {
    return IELoadWorldData(RemoteConfigManager::remoteData.worldDataVersion,
                           CatalogueSlot{dm.userBasicData.worldVersion, dm.userBasicData.worldLink, dm.worldInfo,
                                         dm.chapters, [&dm] { dm.userBasicData.Save(); }});
  };
  hooks.starterAmounts = [] {
    const auto& r = RemoteConfigManager::remoteData;
    return GamePlay::StarterAmounts{static_cast<std::int32_t>(r.starterExp), static_cast<std::int32_t>(r.starterCoin),
                                    static_cast<std::int32_t>(r.starterGem),
                                    static_cast<std::int32_t>(r.starterWeaponScroll)};
  };
}

}  // namespace Tavrin::Content
