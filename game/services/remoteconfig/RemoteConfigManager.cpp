#include "game/services/remoteconfig/RemoteConfigManager.h"

#include <fmt/chrono.h>

#include "engine/log/Log.h"
#include "engine/messages/Messenger.h"
#include "game/common/GameEvents.h"
#include "game/services/remoteconfig/HttpRemoteConfigService.h"

namespace Tavrin::Services {

using engine::Log;

RemoteData RemoteConfigManager::remoteData;

namespace {

const char* ToString(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

void SendUpdated() { engine::Messenger::Get().Broadcast(UI::GameEvents::REMOTE_CONFIG_UPDATED); }

}  // namespace

std::map<std::string, ConfigValue> RemoteConfigManager::Defaults() {
  return {
      {"starter_gem", std::int64_t{10}}, {"starter_coin", std::int64_t{100}},
      {"starter_exp", std::int64_t{7}},  {"starter_weapon_scroll", std::int64_t{10}},
      {"starter_hero", std::int64_t{1}}, {"enemy_hp_multiple", 1.0},
      {"enemy_dmg_multiple", 1.0},       {"world_data_link", std::string()},
  };
}

void RemoteConfigManager::Start() {
  if (!service) service = std::make_unique<HttpRemoteConfigService>();
  service->CheckAndFixDependenciesAsync([this](DependencyStatus status) {
    if (status != DependencyStatus::Available) {
      Log::Error("Could not resolve all remote config dependencies: {0}", ToString(status));
      // Without a service the start would wait for ever: go on as after a failed fetch.
      UseCachedRecord();
      SendUpdated();
      return;
    }
    service->SetDefaultsAsync(Defaults(), [this] {
      Log::Info("Remote config is ready");
      isInitialized = true;
    });
    FetchDataAsync();
  });
}

void RemoteConfigManager::FetchDataAsync() {
  Log::Info("Fetching remote config data...");
  service->FetchAsync([this](FetchTaskState state) { OnFetchComplete(state); });
}

void RemoteConfigManager::OnFetchComplete(FetchTaskState state) {
  switch (state) {
    case FetchTaskState::Canceled:
      Log::Info("Fetch canceled.");
      break;
    case FetchTaskState::Faulted:
      Log::Info("Fetch encountered an error.");
      break;
    case FetchTaskState::Completed:
      Log::Info("Fetch completed successfully!");
      break;
  }
  const ConfigInfo& info = service->Info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success:
      service->ActivateAsync([this](bool) { OnActivated(); });
      break;
    case LastFetchStatus::Failure:
      UseCachedRecord();
      SendUpdated();
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
        Log::Info("Fetch throttled until {0}", fmt::format("{:%Y-%m-%d %H:%M:%S}", info.throttledEndTime));
      else if (info.lastFetchFailureReason == FetchFailureReason::Error)
        Log::Info("Fetch failed for unknown reason");
      break;
    case LastFetchStatus::Pending:
      SendUpdated();
      Log::Info("Latest Fetch call still pending.");
      break;
  }
}

void RemoteConfigManager::OnActivated() {
  const RemoteConfigService& s = *service;
  RemoteData fresh;
  fresh.starterGem = s.GetLong("starter_gem");
  fresh.starterCoin = s.GetLong("starter_coin");
  fresh.starterExp = s.GetLong("starter_exp");
  fresh.starterWeaponScroll = s.GetLong("starter_weapon_scroll");
  fresh.starterHero = s.GetLong("starter_hero");
  fresh.enemyDmgMultiple = static_cast<float>(s.GetDouble("enemy_dmg_multiple"));
  fresh.enemyHPMultiple = static_cast<float>(s.GetDouble("enemy_hp_multiple"));
  fresh.worldDataVersion = s.GetString("world_data_version");
  fresh.rewardAdsLimitPerDay = s.GetLong("reward_ads_limit_per_day");
  fresh.rewardAdsLimitPerMinutes = s.GetLong("reward_ads_limit_per_minutes");
  remoteData = fresh;  // readers never see a half-filled record
  remoteData.Save();
  Log::Info("<color=green>remoteData: {0}</color>", remoteData.ToString());
  SendUpdated();
  Log::Info("Remote data loaded and ready (last fetch time {0}).",
            fmt::format("{:%Y-%m-%d %H:%M:%S}", service->Info().fetchTime));
}

void RemoteConfigManager::UseCachedRecord() { remoteData = RemoteData::Load(); }

}  // namespace Tavrin::Services
