/*
 * Answers from a remembered TCP connection result, so that callers seldom wait. The simulated
 * offline setting, the device's own offline state and an empty host settle the question first, in
 * that order. Otherwise the first question, or one after the host or port changed, connects on the
 * calling thread, and later ones reuse that result while a stale one is renewed in the background.
 * A finished background result is only picked up by the next question.
 */
#include "game/services/ads/NetworkReachability.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/platform/Network.h"

namespace Tavrin::Services {
namespace {

NetworkReachability::Settings SettingsFromEnvironment() {
  NetworkReachability::Settings s;
  if (const char* offline = std::getenv("TAVRIN_OFFLINE")) s.simulateOffline = std::string_view(offline) == "1";
  if (const char* target = std::getenv("TAVRIN_NET_CHECK")) {
    const std::string_view text(target);
    // The last colon splits host from port: "myhost:8080" gives port 8080, while "myhost" or
    // "myhost:0" keeps the default 443, the latter with a warning.
    const auto colon = text.rfind(':');
    s.host = std::string(text.substr(0, colon));
    if (colon != std::string_view::npos) {
      const int port = std::atoi(std::string(text.substr(colon + 1)).c_str());
      if (port > 0 && port < 65536)
        s.port = port;
      else
        engine::Log::Warning("TAVRIN_NET_CHECK \"{0}\": the port is not a number from 1 to 65535; using {1}", text,
                             s.port);
    }
  }
  return s;
}

// Connects one address without blocking longer than the time-out.
bool ConnectWithin(const addrinfo& address, int timeoutMs) {
  const int fd = socket(address.ai_family, address.ai_socktype, address.ai_protocol);
  if (fd < 0) return false;
  // Non-blocking mode makes connect return at once, so that poll can apply the time-out.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
  bool connected = connect(fd, address.ai_addr, address.ai_addrlen) == 0;
  if (!connected && errno == EINPROGRESS) {
    pollfd waiting{fd, POLLOUT, 0};
    if (poll(&waiting, 1, timeoutMs) == 1) {
      // A socket also turns writable when its connection fails, so SO_ERROR has to tell the two
      // apart.
      int error = 0;
      socklen_t length = sizeof(error);
      connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
  }
  close(fd);
  return connected;
}

}  // namespace

NetworkReachability& NetworkReachability::Shared() {
  static NetworkReachability shared = [] {
    NetworkReachability r;
    r.settings = SettingsFromEnvironment();
    return r;
  }();
  return shared;
}

bool NetworkReachability::CanConnect(const std::string& host, int port, int timeoutMs) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return false;
  bool reached = false;
  for (const addrinfo* a = found; a && !reached; a = a->ai_next) reached = ConnectWithin(*a, timeoutMs);
  freeaddrinfo(found);
  return reached;
}

void NetworkReachability::Reset() {
  known_.reset();
  // Waits out a running check, so its answer cannot be stored later for another target.
  if (pending_.valid()) pending_.wait();
  pending_ = {};
}

bool NetworkReachability::IsReachable() {
  if (settings.simulateOffline || !engine::platform::DeviceOnline()) return false;
  if (settings.host.empty()) return true;
  const Clock::time_point now = Clock::now();
  if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // Taking the result empties the future, which allows the next refresh to start.
    known_ = pending_.get();
    checkedAt_ = now;
  }
  if (!known_ || knownTarget_ != Target()) {
    Reset();
    known_ = CanConnect(settings.host, settings.port, settings.timeoutMs);
    knownTarget_ = Target();
    checkedAt_ = now;
  } else if (!pending_.valid() && now - checkedAt_ > std::chrono::duration<double>(settings.refreshSeconds)) {
    // The arguments are copied for the new thread, so settings may change while it runs.
    pending_ = std::async(std::launch::async, CanConnect, settings.host, settings.port, settings.timeoutMs);
  }
  return *known_;
}

}  // namespace Tavrin::Services
