#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/HttpRequest.h"
#include "engine/routines/Routine.h"

namespace engine::net {

/// HTTP GET and POST. The platform's worker makes the transfers (libcurl's multi
/// interface on one thread on the desktop, the page's fetch in the browser), so
/// several run at once; outcomes are handed to the main thread in AfterUpdate,
/// between frames, where requests are updated and callbacks run. A redirected
/// POST goes on as browsers do (301, 302 and 303 as a GET).
class HttpClient : public EngineSystem {
 public:
  explicit HttpClient(HttpOptions defaults = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// The current engine's client, added to it on first use.
  static HttpClient& Get();
  /// That engine's client, added to it on first use.
  static HttpClient& Get(Engine& engine);
  /// Whether this platform's HTTP library can make http and https requests at all.
  static bool IsAvailable();

  const HttpOptions& defaults() const { return defaults_; }
  std::shared_ptr<HttpRequest> SendGet(std::string url, HttpRequest::Callback onDone = {});
  std::shared_ptr<HttpRequest> SendGet(std::string url, const HttpOptions& options, HttpRequest::Callback onDone = {});
  /// A POST of `body` as it is; its Content-Type and the like go in options.headers.
  std::shared_ptr<HttpRequest> SendPost(std::string url, std::string body, HttpRequest::Callback onDone = {});
  std::shared_ptr<HttpRequest> SendPost(std::string url, std::string body, const HttpOptions& options,
                                        HttpRequest::Callback onDone = {});

  /// Requests sent and not yet delivered.
  std::size_t PendingCount() const;

  /// Why an address may not be fetched, or nothing when it may.
  using AddressRule = std::function<std::optional<std::string>(std::string_view url)>;
  /// The rule every request's address, and the address a redirect ends on, must pass
  /// (the game's: https, or http on this machine). A refused request ends as a
  /// connection error naming the reason, and nothing from a refused address is delivered.
  static void SetAddressRule(AddressRule rule);

  void AfterUpdate() override;

  /// The platform's part: it makes the transfers (engine/net/HttpWorker.h).
  class Worker;

 private:
  struct Outcome {
    std::shared_ptr<HttpRequest> request;
    HttpResult result;
    long code;
    std::string error;
    std::vector<std::uint8_t> data;
    HttpHeaders headers;
    std::string finalUrl;  // where redirects ended; empty when not known
  };
  std::shared_ptr<HttpRequest> Send(std::shared_ptr<HttpRequest> request);
  void Deliver();

  HttpOptions defaults_;
  mutable std::mutex mutex_;
  std::deque<std::shared_ptr<HttpRequest>> submitted_;  // waiting for the worker
  std::vector<Outcome> finished_;                       // waiting for the main thread
  std::size_t inFlight_ = 0;                            // main thread only
  std::unique_ptr<Worker> worker_;                      // started with the first request
};

/// co_await WaitForRequest(request): resumes once the outcome is delivered.
inline WaitUntil WaitForRequest(std::shared_ptr<HttpRequest> request) {
  return WaitUntil{[r = std::move(request)] { return r->isDone(); }};
}

}  // namespace engine::net
