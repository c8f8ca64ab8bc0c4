/*
 * Runs the start-up sequence that fills the shared tuning record. Start checks the service,
 * registers defaults and fetches; OnFetchComplete then chooses between fresh values, the cached
 * record and waiting for a running fetch. Fresh values are activated, range-checked by
 * ReadRemoteData, stored in remoteData and saved. Each path sets remoteData, if it changes it at
 * all, before sending the update event, so listeners can read it straight from the event.
 */
#include "game/services/remoteconfig/RemoteConfigManager.h"

#include <fmt/chrono.h>

#include <limits>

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

/// `value` when it lies in [low, high]; otherwise `fallback`, with a warning naming the key.
template <class T>
T InRange(std::string_view key, T value, T low, T high, T fallback) {
  // Both ends are allowed, so an amount of 0 passes, while -1 is replaced by the fallback.
  if (value >= low && value <= high) return value;
  Log::Warning("Remote value {0} = {1} is outside {2}..{3}; using {4}", key, value, low, high, fallback);
  return fallback;
}

void SendUpdated() { engine::Messenger::Get().Broadcast(UI::GameEvents::REMOTE_CONFIG_UPDATED); }

}  // namespace

// The type given here is the one the service hands back for a missing key, so amounts are written
// as 64-bit integers and multipliers as doubles.
std::map<std::string, ConfigValue> RemoteConfigManager::Defaults() {
  return {
      {"starter_gem", std::int64_t{10}}, {"starter_coin", std::int64_t{100}},
      {"starter_exp", std::int64_t{7}},  {"starter_weapon_scroll", std::int64_t{10}},
      {"starter_hero", std::int64_t{1}}, {"enemy_hp_multiple", 1.0},
      {"enemy_dmg_multiple", 1.0},       {"world_data_link", std::string()},
  };
}

void RemoteConfigManager::Start() {
  // A service set beforehand is kept, which allows another implementation to be used.
  if (!service) service = std::make_unique<HttpRemoteConfigService>();
  service->CheckAndFixDependenciesAsync([this](DependencyStatus status) {
    if (status != DependencyStatus::Available) {
      Log::Error("Could not resolve all remote config dependencies: {0}", ToString(status));
      // Without a service the start would wait for ever: go on as after a failed fetch.
      UseCachedRecord();
      SendUpdated();
      return;
    }
    // Asked for before the fetch, so that keys missing from the answer have their defaults when
    // the record is read. isInitialized therefore means that defaults are registered, not that
    // values have arrived.
    service->SetDefaultsAsync(Defaults(), [this] {
      Log::Info("Remote config is ready");
      isInitialized = true;
    });
    FetchDataAsync();
  });
}

// Needs `service`, so Start must have run or a service must have been set. Calling it while a
// fetch is running ends in the Pending branch below.
void RemoteConfigManager::FetchDataAsync() {
  Log::Info("Fetching remote config data...");
  service->FetchAsync([this](FetchTaskState state) { OnFetchComplete(state); });
}

void RemoteConfigManager::OnFetchComplete(FetchTaskState state) {
  // This switch only logs. The status in Info() decides what happens, because a fetch refused for
  // being a duplicate also arrives as Completed.
  switch (state) {
    case FetchTaskState::Canceled: Log::Info("Fetch canceled."); break;
    case FetchTaskState::Faulted: Log::Info("Fetch encountered an error."); break;
    case FetchTaskState::Completed: Log::Info("Fetch completed successfully!"); break;
  }
  const ConfigInfo& info = service->Info();
  switch (info.lastFetchStatus) {
    // The changed flag is ignored: an unchanged document still saves the record and sends the
    // update, so whoever waits for the event can go on.
    case LastFetchStatus::Success: service->ActivateAsync([this](bool) { OnActivated(); }); break;
    case LastFetchStatus::Failure:
      // The cached record must be in place before the event goes out, or listeners would read the
      // previous values.
      UseCachedRecord();
      SendUpdated();
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
        Log::Info("Fetch throttled until {0}", fmt::format("{:%Y-%m-%d %H:%M:%S}", info.throttledEndTime));
      else if (info.lastFetchFailureReason == FetchFailureReason::Error)
        Log::Info("Fetch failed for unknown reason");
      break;
    // remoteData stays as it is. The event is sent now, and the fetch still running reports
    // through its own callback later.
    case LastFetchStatus::Pending:
      SendUpdated();
      Log::Info("Latest Fetch call still pending.");
      break;
  }
}

RemoteData RemoteConfigManager::ReadRemoteData(const RemoteConfigService& s) {
  // Rejected values fall back to a freshly built record, not to the values now in remoteData.
  const RemoteData defaults;
  // Starting amounts land in 32-bit counts; multipliers scale enemy numbers.
  constexpr std::int64_t MAX_AMOUNT = std::numeric_limits<std::int32_t>::max();
  // For example, "starter_gem" = -5 lies outside 0..2147483647 and gives 10. The explicit 64-bit
  // zero keeps all arguments of one type, as the template requires.
  auto amount = [&s](std::string_view key, std::int64_t fallback) {
    return InRange(key, s.GetLong(key), std::int64_t{0}, MAX_AMOUNT, fallback);
  };
  // The range is checked as a double and only then narrowed to float; 0.001 is below 0.01 and
  // gives the fallback 1.
  auto multiple = [&s](std::string_view key, float fallback) {
    return static_cast<float>(
        InRange(key, s.GetDouble(key), RemoteData::MIN_MULTIPLE, RemoteData::MAX_MULTIPLE, double{fallback}));
  };
  RemoteData fresh;
  fresh.starterGem = amount("starter_gem", defaults.starterGem);
  fresh.starterCoin = amount("starter_coin", defaults.starterCoin);
  fresh.starterExp = amount("starter_exp", defaults.starterExp);
  fresh.starterWeaponScroll = amount("starter_weapon_scroll", defaults.starterWeaponScroll);
  fresh.starterHero = amount("starter_hero", defaults.starterHero);
  fresh.enemyDmgMultiple = multiple("enemy_dmg_multiple", defaults.enemyDmgMultiple);
  fresh.enemyHPMultiple = multiple("enemy_hp_multiple", defaults.enemyHPMultiple);
  fresh.worldDataVersion = s.GetString("world_data_version");
  fresh.rewardAdsLimitPerDay = amount("reward_ads_limit_per_day", defaults.rewardAdsLimitPerDay);
  fresh.rewardAdsLimitPerMinutes = amount("reward_ads_limit_per_minutes", defaults.rewardAdsLimitPerMinutes);
  return fresh;
}

void RemoteConfigManager::OnActivated() {
  const RemoteData fresh = ReadRemoteData(*service);
  remoteData = fresh;  // readers never see a half-filled record
  // Saved so that UseCachedRecord has these values to load after a later failed fetch.
  remoteData.Save();
  Log::Info("<color=green>remoteData: {0}</color>", remoteData.ToString());
  SendUpdated();
  Log::Info("Remote data loaded and ready (last fetch time {0}).",
            fmt::format("{:%Y-%m-%d %H:%M:%S}", service->Info().fetchTime));
}

// Sends no event itself; both callers do so right after it.
void RemoteConfigManager::UseCachedRecord() { remoteData = RemoteData::Load(); }

}  // namespace Tavrin::Services
