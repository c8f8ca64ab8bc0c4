#include "game/services/analytics/EventUploader.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"

namespace Tavrin::Services {
namespace {

std::string Gzip(const std::string& text) {
  z_stream z{};
  // 15 window bits plus 16: a gzip wrapper rather than zlib's own.
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can complete;
  // the string is cut to the real length afterwards.
  std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const bool done = deflate(&z, Z_FINISH) == Z_STREAM_END;
  out.resize(z.total_out);
  deflateEnd(&z);
  // An empty result means failure, which Post checks; even empty input would give a non-empty gzip
  // stream.
  return done ? out : std::string{};
}

// With nothing queued, the queue is still looked at now and then.
constexpr std::chrono::seconds IDLE_CHECK{30};

}  // namespace

// One per engine: once a frame it lets each uploader in that engine send what is
// due. Answers come apart from it, from the HTTP client between frames.
class EventUploader::Driver final : public engine::EngineSystem {
 public:
  explicit Driver(engine::Engine& engine) : engine_(engine) {}
  // The engine is going: its HTTP client with it, so a POST under way will never be answered.
  ~Driver() override {
    for (EventUploader* uploader : uploaders_) uploader->Detach();
  }
  void AfterUpdate() override {
    const Clock::time_point now = Clock::now();
    for (std::size_t i = 0; i < uploaders_.size(); ++i) uploaders_[i]->Pump(now);
  }

  engine::Engine& engine_;
  std::vector<EventUploader*> uploaders_;
};

EventUploader::EventUploader(engine::DurableQueue& queue, Options options)
    : queue_(queue), options_(std::move(options)), nextTry_(Clock::now()), backoff_(options_.firstBackoff) {
  Attach();
}

EventUploader::~EventUploader() {
  if (post_) post_->Abort();  // its callback is never called, and its batch stays queued
  if (driver_) std::erase(driver_->uploaders_, this);
}

void EventUploader::Attach() {
  if (driver_ || !engine::Engine::HasCurrent()) return;
  engine::Engine& engine = engine::Engine::Current();
  driver_ = engine.GetSystem<Driver>();
  if (!driver_) driver_ = &engine.AddSystem(std::make_unique<Driver>(engine));
  driver_->uploaders_.push_back(this);
}

void EventUploader::Detach() {
  driver_ = nullptr;
  if (!post_) return;
  post_->Abort();
  post_.reset();
  nextTry_ = Clock::now();  // the batch was never answered: it goes again with the next engine
}

void EventUploader::Nudge() {
  Attach();
  if (!backingOff_) nextTry_ = Clock::now();
}

std::string EventUploader::TakeWarning() { return std::exchange(warning_, {}); }

std::string EventUploader::BatchBody(const std::vector<engine::DurableQueue::Entry>& entries, std::int64_t dropped) {
  std::string body;
  for (const auto& e : entries) body += e.body + '\n';
  if (dropped > 0) {
    // The id joins the first entry's sequence number and the count: 7 dropped events ahead of
    // entry 41 give "dropped-41-7", and 0 stands in when the batch has no entries.
    const std::int64_t after = entries.empty() ? 0 : entries.front().seq;
    const nlohmann::json line = {{"id", "dropped-" + std::to_string(after) + "-" + std::to_string(dropped)},
                                 {"event", "dropped"},
                                 {"params", {{"count", dropped}}}};
    body += line.dump() + '\n';
  }
  return body;
}

void EventUploader::Pump(Clock::time_point now) {
  if (!post_ && now >= nextTry_) SendNext(now);
}

void EventUploader::SendNext(Clock::time_point now) {
  const auto entries = queue_.Front(options_.batchSize);
  const std::int64_t dropped = queue_.Dropped();
  if (entries.empty() && dropped == 0) {
    backingOff_ = false;
    nextTry_ = now + IDLE_CHECK;
    return;
  }
  std::string packed = Gzip(BatchBody(entries, dropped));
  if (packed.empty()) return Failed("the batch could not be compressed");
  postedThrough_ = entries.empty() ? 0 : entries.back().seq;
  postedDropped_ = dropped;
  engine::net::HttpOptions http;
  http.totalTimeoutMs = options_.timeoutSeconds * 1000;
  http.connectTimeoutMs = std::min(http.connectTimeoutMs, http.totalTimeoutMs);
  http.maxRedirects = 0;  // a redirected POST would go on as a GET, its batch never taken
  http.headers = {"Content-Type: application/x-ndjson", "Content-Encoding: gzip"};
  post_ = engine::net::HttpClient::Get(driver_->engine_)
              .SendPost(options_.url, std::move(packed), http,
                        [this](const engine::net::HttpRequest& request) { Answered(request); });
}

void EventUploader::Answered(const engine::net::HttpRequest& request) {
  post_.reset();
  const long code = request.responseCode();
  if (request.succeeded() && code >= 200 && code < 300) {
    if (postedThrough_ > 0) queue_.RemoveThrough(postedThrough_);
    if (postedDropped_ > 0) queue_.ForgetDropped(postedDropped_);
    backoff_ = options_.firstBackoff;
    backingOff_ = false;
    nextTry_ = Clock::now();  // straight on with the next batch
    return;
  }
  const bool answered = request.result() == engine::net::HttpResult::Success ||
                        request.result() == engine::net::HttpResult::ProtocolError;
  Failed(answered ? "HTTP " + std::to_string(code) : request.error());
}

void EventUploader::Failed(const std::string& reason) {
  if (!failedOnce_) {
    failedOnce_ = true;  // once a run: an offline player keeps playing with the events queued
    warning_ =
        fmt::format("Analytics: the collector did not take a batch ({0}); the events stay queued and go later", reason);
  }
  // Only the wait's end sends again: new events wait with the rest.
  backingOff_ = true;
  nextTry_ = Clock::now() + backoff_;
  backoff_ = std::min(backoff_ * 2, options_.maxBackoff);
}

}  // namespace Tavrin::Services
