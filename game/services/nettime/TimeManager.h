#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/net/HttpRequest.h"
#include "game/services/settings/ServiceSettings.h"

namespace Tavrin::Services {

/// How the start scene's clock check asks for the time.
struct NetTimeSettings {
  engine::net::HttpOptions http{
      .connectTimeoutMs = 5'000, .totalTimeoutMs = 10'000, .maxRedirects = 3, .maxBodyBytes = 64 * 1024};

  static NetTimeSettings& Get();
};

/// Writes the device's zone and local time to the debug log, then asks a
/// world clock for the current time and logs its answer. Diagnostics only:
/// nothing reads the answer, nothing waits for it and nothing retries.
class TimeManager : public engine::Component {
 public:
  /// A world-clock address answering "/api/json/est/now"-style JSON; empty: no request.
  std::string uri = ServiceSettings::Current().networkTime().url;

  /// The last "/"-separated piece of the address ("now"), used in the log lines.
  static std::string_view PageName(std::string_view address);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnAnswer(const engine::net::HttpRequest& request);

  std::shared_ptr<engine::net::HttpRequest> request_;
};

}  // namespace Tavrin::Services
