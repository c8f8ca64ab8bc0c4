// A whole HTTP answer, status line, headers and body as a server could send
// them, served on the loopback to the game's HTTP client; a body that arrives
// is then read as the world index and the remote configuration would read it.
// Seeds: answers carrying the shipped world index.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"
#include "fuzz/FuzzSupport.h"
#include "game/content/AES.h"
#include "game/services/remoteconfig/HttpRemoteConfigService.h"

namespace {

/// Answers every connection with the current input, then closes it.
class RawServer {
 public:
  RawServer() {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int on = 1;
    setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listen_, 8);
    socklen_t length = sizeof addr;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &length);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  void Answer(std::string raw) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(raw);
  }
  int port() const { return port_; }

 private:
  void Run() {
    for (;;) {
      const int client = accept(listen_, nullptr, nullptr);
      if (client < 0) continue;
      char request[4096];
      (void)!read(client, request, sizeof request);  // one GET, whatever it says
      std::string raw;
      {
        std::lock_guard lock(mutex_);
        raw = answer_;
      }
      for (std::size_t sent = 0; sent < raw.size();) {
        const auto n = send(client, raw.data() + sent, raw.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
      }
      shutdown(client, SHUT_RDWR);
      close(client);
    }
  }
  int listen_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::string answer_;
  std::thread thread_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Made once and never torn down: the server's thread runs until the fuzzer exits.
  static RawServer& server = *new RawServer;
  static engine::net::HttpClient& client = *new engine::net::HttpClient;
  server.Answer(std::string(fuzzsupport::Text(data, size)));
  engine::net::HttpOptions options;
  options.connectTimeoutMs = 1000;
  options.totalTimeoutMs = 2000;
  options.maxBodyBytes = 1 << 20;
  std::vector<std::uint8_t> body;
  bool done = false;
  client.SendGet("http://127.0.0.1:" + std::to_string(server.port()) + "/world.json", options,
                 [&](const engine::net::HttpRequest& r) {
                   done = true;
                   if (r.succeeded()) body = r.data();
                 });
  while (!done) {
    client.AfterUpdate();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (body.empty()) return 0;
  try {
    (void)Ossel::AESEncryption::AES::LoadWorld(body);
  } catch (const std::exception&) {
    // Refused and logged by the loader's caller.
  }
  Tavrin::Services::HttpRemoteConfigService remote(Tavrin::Services::RemoteConfigSettings{});
  (void)remote.TakeAnswer(body);
  return 0;
}
