#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "game/services/remoteconfig/RemoteConfigService.h"
#include "game/services/settings/ServiceSettings.h"

namespace Tavrin::Services {

/// Where our remote configuration comes from.
struct RemoteConfigSettings {
  /// Address of a JSON object of key to value; empty means no back end (every fetch fails).
  std::string address = ServiceSettings::Current().remoteConfig().url;
  engine::net::HttpOptions http{
      .connectTimeoutMs = 5'000, .totalTimeoutMs = 10'000, .maxRedirects = 5, .maxBodyBytes = 1024 * 1024};
  /// How long a throttled back end is left alone when it gives no Retry-After.
  int throttleSeconds = 60;
};

/// Our own remote-configuration client: one HTTP GET of a JSON object. An
/// answer 429 counts as throttled; until the throttle ends, fetches fail at once.
/// The last answer that carried an ETag is kept in the save store and asked for
/// with If-None-Match; a "304 Not Modified" brings those values back as fetched.
class HttpRemoteConfigService : public RemoteConfigService {
 public:
  explicit HttpRemoteConfigService(RemoteConfigSettings settings = {});
  ~HttpRemoteConfigService() override;
  HttpRemoteConfigService(const HttpRemoteConfigService&) = delete;
  HttpRemoteConfigService& operator=(const HttpRemoteConfigService&) = delete;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  void SetDefaultsAsync(std::map<std::string, ConfigValue> defaults, std::function<void()> done) override;
  void FetchAsync(std::function<void(FetchTaskState)> done) override;
  const ConfigInfo& Info() const override { return info_; }
  void ActivateAsync(std::function<void(bool)> done) override;

  std::int64_t GetLong(std::string_view key) const override;
  double GetDouble(std::string_view key) const override;
  std::string GetString(std::string_view key) const override;

  /// Takes an answer body as the fetched values; false (logged) when it is not a JSON object.
  bool TakeAnswer(const std::vector<std::uint8_t>& body);

 private:
  void Fail(FetchFailureReason reason, const std::function<void(FetchTaskState)>& done);
  /// The answer's values; none (logged) when the body is not a JSON object.
  std::optional<nlohmann::json> ParseAnswer(const std::vector<std::uint8_t>& body) const;
  /// A fetch that succeeded with these values.
  void Take(nlohmann::json values, const std::function<void(FetchTaskState)>& done);
  /// The value in force for `key`: activated, else default, else null.
  nlohmann::json Value(std::string_view key) const;
  /// The registered default for `key`, or null.
  nlohmann::json Default(std::string_view key) const;

  RemoteConfigSettings settings_;
  ConfigInfo info_;
  std::map<std::string, ConfigValue, std::less<>> defaults_;
  nlohmann::json fetched_;  // last fetched object, not yet in force
  nlohmann::json active_ = nlohmann::json::object();
  std::shared_ptr<engine::net::HttpRequest> running_;
};

}  // namespace Tavrin::Services
