#pragma once
#include <chrono>
#include <future>
#include <optional>
#include <string>

namespace Tavrin::Services {

/// Whether the device can reach the network: it says it is online (a browser
/// knows; elsewhere it counts as online) and a TCP connection to a configured
/// host answers within a short time-out. With no host configured the network
/// counts as reachable; `simulateOffline` says it is not, for trying the
/// offline paths. Defaults come from $TAVRIN_NET_CHECK ("host:port") and
/// $TAVRIN_OFFLINE (1 for offline).
///
/// The first question checks at once; after that the last answer is given and
/// a fresh check runs in the background once it is `refreshSeconds` old, so the
/// game never waits on the network twice.
class NetworkReachability {
 public:
  struct Settings {
    std::string host;  // empty: reachable
    int port = 443;
    int timeoutMs = 400;
    bool simulateOffline = false;
    double refreshSeconds = 3;
  };

  /// The game's one instance, with the defaults from the environment.
  static NetworkReachability& Shared();

  Settings settings;

  bool IsReachable();
  /// Forgets the last answer (the next question checks at once).
  void Reset();

  /// A blocking check: a TCP connection to host:port within `timeoutMs`.
  static bool CanConnect(const std::string& host, int port, int timeoutMs);

 private:
  using Clock = std::chrono::steady_clock;
  std::string Target() const { return settings.host + ":" + std::to_string(settings.port); }

  std::optional<bool> known_;
  std::string knownTarget_;
  Clock::time_point checkedAt_{};
  std::future<bool> pending_;
};

}  // namespace Tavrin::Services
