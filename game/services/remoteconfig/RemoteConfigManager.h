#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/services/remoteconfig/RemoteConfigService.h"
#include "game/services/remoteconfig/RemoteData.h"

namespace Tavrin::Services {

/// Brings the remote tuning values into force at start-up: checks the service,
/// registers the defaults, fetches, and on every outcome (success, failure,
/// throttled, pending, or a service that cannot start) swaps in a whole new
/// shared record and sends "REMOTE_CONFIG_UPDATED".
class RemoteConfigManager : public engine::Component {
 public:
  /// The values in force; class defaults until the first fetch outcome.
  static RemoteData remoteData;

  /// The in-service defaults registered before the first fetch.
  static std::map<std::string, ConfigValue> Defaults();

  /// The service to use; our HTTP client unless set before Start.
  std::unique_ptr<RemoteConfigService> service;
  bool isInitialized = false;

  void Start() override;
  /// Starts a fetch; the outcome arrives on the main thread.
  void FetchDataAsync();
  /// The values in force in `s` as a record. A number outside what its field
  /// takes (amounts 0..2^31-1, multipliers RemoteData::MIN_MULTIPLE..MAX_MULTIPLE) keeps the
  /// class default, with a warning naming the key.
  static RemoteData ReadRemoteData(const RemoteConfigService& s);

 private:
  void OnFetchComplete(FetchTaskState state);
  void OnActivated();
  /// The failed-fetch path: the cached record (or a saved default one) comes into force.
  void UseCachedRecord();
};

}  // namespace Tavrin::Services
