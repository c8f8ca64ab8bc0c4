/*
 * Checks the reachability test against real sockets on the loopback address. One listener stays
 * open as the host that answers, and a second is opened and closed to get a port that refuses.
 * Each case sets up its own NetworkReachability.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "game/services/ads/NetworkReachability.h"

using Tavrin::Services::NetworkReachability;

namespace {

// A listening socket on a free local port (closed again by the destructor).
struct LocalListener {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  LocalListener() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the address is still 0, so the system picks a free one and getsockname reads
    // back which.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(fd, 4);
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
  }
  ~LocalListener() { close(fd); }
};

}  // namespace

TEST(NetworkReachability, AConfiguredHostMustAnswerAndOfflineAlwaysWins) {
  LocalListener listening;
  int closedPort = 0;
  {
    // Its destructor closes the socket at the end of this block, leaving a port number that nobody
    // listens on.
    LocalListener gone;
    closedPort = gone.port;
  }
  struct Case {
    const char* name;
    std::string host;
    int port;
    bool offline;
    bool reachable;
  };
  const Case cases[] = {
      {"nothing configured", "", 443, false, true},
      {"a host that answers", "127.0.0.1", listening.port, false, true},
      {"nobody listening", "127.0.0.1", closedPort, false, false},
      {"simulated offline", "127.0.0.1", listening.port, true, false},
  };
  for (const Case& c : cases) {
    NetworkReachability reachability;
    reachability.settings.host = c.host;
    reachability.settings.port = c.port;
    reachability.settings.timeoutMs = 300;
    reachability.settings.simulateOffline = c.offline;
    EXPECT_EQ(reachability.IsReachable(), c.reachable) << c.name;
  }
}
