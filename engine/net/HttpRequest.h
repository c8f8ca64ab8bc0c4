#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

/// How a request ended.
enum class HttpResult : std::uint8_t {
  InProgress,
  Success,              // a 2xx/3xx answer with its whole body
  ConnectionError,      // no answer: refused, unresolved, timed out, cut short, too many redirects, aborted
  ProtocolError,        // the server answered with an HTTP error status (4xx, 5xx)
  DataProcessingError,  // the answer came but could not be taken (body over the size limit)
};

const char* ToString(HttpResult result);

enum class HttpMethod : std::uint8_t { Get, Post };

const char* ToString(HttpMethod method);

/// Limits of one request. Certificates are always checked.
struct HttpOptions {
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 60'000;
  long maxRedirects = 5;
  /// Far above any content file the game downloads; a larger body is refused.
  std::size_t maxBodyBytes = 64u * 1024u * 1024u;
  /// Extra request header lines, "Name: value" ("If-None-Match: \"v3\"").
  std::vector<std::string> headers;
};

/// The header lines of an answer, in the order they came.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// One request as the main thread sees it. Its fields change only between frames,
/// when the client delivers the outcome; until then `isDone()` is false.
class HttpRequest {
 public:
  using Callback = std::function<void(const HttpRequest&)>;

  HttpRequest(std::string url, HttpOptions options, Callback onDone)
      : HttpRequest(HttpMethod::Get, std::move(url), {}, std::move(options), std::move(onDone)) {}
  HttpRequest(HttpMethod method, std::string url, std::string body, HttpOptions options, Callback onDone)
      : method_(method),
        url_(std::move(url)),
        body_(std::move(body)),
        options_(std::move(options)),
        onDone_(std::move(onDone)) {}

  HttpMethod method() const { return method_; }
  const std::string& url() const { return url_; }
  /// The bytes a POST sends; the transfer reads them in place, so they live as long as the request.
  const std::string& body() const { return body_; }
  const HttpOptions& options() const { return options_; }
  bool isDone() const { return result_ != HttpResult::InProgress; }
  HttpResult result() const { return result_; }
  bool succeeded() const { return result_ == HttpResult::Success; }
  /// The HTTP status of the last answer, 0 when none came.
  long responseCode() const { return responseCode_; }
  /// A short English text for a failed request ("HTTP/1.1 404 Not Found", "Couldn't connect to server").
  const std::string& error() const { return error_; }
  const std::vector<std::uint8_t>& data() const { return data_; }
  /// The value of a header of the last answer (the name in any case), or empty.
  std::string header(std::string_view name) const;
  /// Body bytes received so far; grows while the transfer runs, for progress displays.
  std::size_t bytesReceived() const { return bytesReceived_.load(std::memory_order_relaxed); }

  /// Stops the transfer; the request reads as done with a connection error and
  /// its callback is not called. Does nothing once done.
  void Abort();
  bool aborted() const { return aborted_.load(std::memory_order_relaxed); }

 private:
  friend class HttpClient;  // and its platform's worker
  void Finish(HttpResult result, long code, std::string error, std::vector<std::uint8_t> data, HttpHeaders headers);

  HttpMethod method_;
  std::string url_;
  std::string body_;
  HttpOptions options_;
  Callback onDone_;
  HttpResult result_ = HttpResult::InProgress;
  long responseCode_ = 0;
  std::string error_;
  std::vector<std::uint8_t> data_;
  HttpHeaders headers_;
  std::atomic<bool> aborted_{false};           // read by the worker thread
  std::atomic<std::size_t> bytesReceived_{0};  // written by the worker thread
};

}  // namespace engine::net
