#pragma once
#include <deque>
#include <memory>

#include "engine/net/HttpClient.h"

namespace engine::net {

/// The part of the HTTP client each platform provides (engine/platform/...): it
/// takes the requests the main thread submitted and reports each one's outcome,
/// which the client delivers on the main thread between frames.
class HttpClient::Worker {
 public:
  virtual ~Worker() = default;
  /// Requests were submitted (or aborted): take them soon.
  virtual void Wake() = 0;

  /// This platform's worker for `client`.
  static std::unique_ptr<Worker> Make(HttpClient& client);
  /// Whether this platform can make http and https requests at all.
  static bool Available();

 protected:
  explicit Worker(HttpClient& client) : client_(client) {}
  std::deque<std::shared_ptr<HttpRequest>> TakeSubmitted();
  /// `finalUrl`: the address the answer came from after redirects, when it is known.
  void Report(std::shared_ptr<HttpRequest> request, HttpResult result, long code, std::string error,
              std::vector<std::uint8_t> data = {}, HttpHeaders headers = {}, std::string finalUrl = {});
  /// The request's progress count, which the worker advances as the body comes.
  static std::atomic<std::size_t>& Received(HttpRequest& request) { return request.bytesReceived_; }

 private:
  HttpClient& client_;
};

}  // namespace engine::net
