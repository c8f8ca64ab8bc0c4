/*
 * Passes HTTP requests from the main thread to a platform worker and brings their outcomes back
 * between frames. Send puts a request on submitted_, or straight on finished_ when the address
 * rule refuses it. The worker empties the first queue through TakeSubmitted and fills the second
 * through Report; AfterUpdate then drains finished_ and runs the callbacks. One mutex guards both
 * queues.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/HttpWorker.h"

namespace engine::net {
namespace {

// One rule for the whole process, shared by every engine's client. Until one is set the function
// is empty and tests false, so no address is refused.
HttpClient::AddressRule& Rule() {
  static HttpClient::AddressRule rule;
  return rule;
}

}  // namespace

void HttpClient::SetAddressRule(AddressRule rule) { Rule() = std::move(rule); }

HttpClient::HttpClient(HttpOptions defaults) : defaults_(defaults) {}

// The worker keeps a reference to this client and uses its mutex and queues, so it must go while
// they still exist.
HttpClient::~HttpClient() { worker_.reset(); }

HttpClient& HttpClient::Get() { return Get(Engine::Current()); }

HttpClient& HttpClient::Get(Engine& engine) {
  if (auto* client = engine.GetSystem<HttpClient>()) return *client;
  return engine.AddSystem(std::make_unique<HttpClient>());
}

bool HttpClient::IsAvailable() { return Worker::Available(); }

std::shared_ptr<HttpRequest> HttpClient::SendGet(std::string url, HttpRequest::Callback onDone) {
  return SendGet(std::move(url), defaults_, std::move(onDone));
}

std::shared_ptr<HttpRequest> HttpClient::SendGet(std::string url, const HttpOptions& options,
                                                 HttpRequest::Callback onDone) {
  return Send(
      std::make_shared<HttpRequest>(HttpMethod::Get, std::move(url), std::string(), options, std::move(onDone)));
}

std::shared_ptr<HttpRequest> HttpClient::SendPost(std::string url, std::string body, HttpRequest::Callback onDone) {
  return SendPost(std::move(url), std::move(body), defaults_, std::move(onDone));
}

std::shared_ptr<HttpRequest> HttpClient::SendPost(std::string url, std::string body, const HttpOptions& options,
                                                  HttpRequest::Callback onDone) {
  return Send(
      std::make_shared<HttpRequest>(HttpMethod::Post, std::move(url), std::move(body), options, std::move(onDone)));
}

std::shared_ptr<HttpRequest> HttpClient::Send(std::shared_ptr<HttpRequest> request) {
  // Counted before the rule runs, because Deliver takes one off for every outcome, refused
  // requests included.
  ++inFlight_;
  if (const auto& rule = Rule()) {
    if (std::optional<std::string> why = rule(request->url())) {
      std::lock_guard lock(mutex_);
      finished_.push_back({request, HttpResult::ConnectionError, 0, std::move(*why), {}, {}, {}});
      return request;  // delivered between frames, like any other outcome
    }
  }
  {
    std::lock_guard lock(mutex_);
    submitted_.push_back(request);
  }
  // The request is already queued here, so a worker that wakes at once finds it.
  if (!worker_) worker_ = Worker::Make(*this);
  worker_->Wake();
  return request;
}

std::deque<std::shared_ptr<HttpRequest>> HttpClient::Worker::TakeSubmitted() {
  std::deque<std::shared_ptr<HttpRequest>> fresh;
  std::lock_guard lock(client_.mutex_);
  fresh.swap(client_.submitted_);
  return fresh;
}

void HttpClient::Worker::Report(std::shared_ptr<HttpRequest> request, HttpResult result, long code, std::string error,
                                std::vector<std::uint8_t> data, HttpHeaders headers, std::string finalUrl) {
  std::lock_guard lock(client_.mutex_);
  client_.finished_.push_back(
      {std::move(request), result, code, std::move(error), std::move(data), std::move(headers), std::move(finalUrl)});
}

std::size_t HttpClient::PendingCount() const { return inFlight_; }

void HttpClient::AfterUpdate() { Deliver(); }

void HttpClient::Deliver() {
  std::vector<Outcome> done;
  {
    std::lock_guard lock(mutex_);
    if (finished_.empty()) return;
    // Swapping the list out lets callbacks run without the lock: one that sends another request
    // locks this mutex again in Send. A refusal queued that way waits for the next Deliver.
    done.swap(finished_);
  }
  for (Outcome& o : done) {
    // Aborted requests count down too. With three outcomes taken and nothing else in flight, the
    // first callback sees a PendingCount of 2.
    --inFlight_;
    HttpRequest& r = *o.request;
    if (r.aborted()) continue;  // already reads as done; the owner asked for silence
    if (const auto& rule = Rule(); rule && !o.finalUrl.empty() && o.finalUrl != r.url()) {
      if (std::optional<std::string> why = rule(o.finalUrl)) {
        o.result = HttpResult::ConnectionError;
        o.error = "Redirected to a refused address: " + *why;
        o.data.clear();
        o.headers.clear();
      }
    }
    r.Finish(o.result, o.code, std::move(o.error), std::move(o.data), std::move(o.headers));
    if (r.onDone_) r.onDone_(r);
  }
}

}  // namespace engine::net
