#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testsupport {

/// A tiny HTTP/1.1 server on 127.0.0.1 for tests: fixed answers by path, one
/// connection at a time, "Connection: close". Unknown paths answer 404.
class TestHttpServer {
 public:
  struct Response {
    int status = 200;
    std::string body;
    /// Content-Length announced; when larger than the body, the connection is
    /// closed after the body, so the client sees an answer cut short.
    std::size_t announcedLength = std::string::npos;
    std::string location;              // sent as Location (redirects)
    int delayMs = 0;                   // wait before answering (time-outs)
    std::vector<std::string> headers;  // more header lines, "Name: value"
  };

  TestHttpServer();
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  void Set(const std::string& path, Response response);
  void Set(const std::string& path, std::string body) { Set(path, Response{200, std::move(body)}); }
  std::string Url(std::string_view path) const;
  int port() const { return port_; }
  int Hits(const std::string& path) const;
  /// The request line and headers of the last request for `path`, empty if none came.
  std::string LastRequest(const std::string& path) const;
  /// The bodies of the requests to `path` (POSTs) answered with a 2xx, in the order they came.
  std::vector<std::string> Bodies(const std::string& path) const;

  /// A loopback port with nothing listening on it (connection refused).
  static int ClosedPort();

 private:
  void Run();
  void Serve(int client);

  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Response> routes_;
  std::map<std::string, int> hits_;
  std::map<std::string, std::string> lastRequests_;
  std::map<std::string, std::vector<std::string>> bodies_;
  std::thread thread_;
};

}  // namespace testsupport
