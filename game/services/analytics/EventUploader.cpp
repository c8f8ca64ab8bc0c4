/*
 * Moves events from a durable queue to an HTTP collector on its own thread. Run loops over
 * SendNext, which reads a batch, has BatchBody and Post turn it into a gzipped request, and
 * removes it from the queue only after success. The mutex guards the flags and the warning text
 * shared with the calling thread, and it is not held during a transfer. The queue is held by
 * reference and must outlive the uploader.
 */
#include "game/services/analytics/EventUploader.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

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

}  // namespace

EventUploader::EventUploader(engine::DurableQueue& queue, Options options)
    : queue_(queue), options_(std::move(options)) {
  // Started in the body, once all members are initialised, because the worker uses them straight
  // away.
  worker_ = std::thread([this] { Run(); });
}

EventUploader::~EventUploader() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so that the worker cannot miss it between testing its wait condition and
    // going to sleep.
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void EventUploader::Nudge() {
  {
    std::lock_guard lock(mutex_);
    nudged_ = true;
  }
  wake_.notify_all();
}

std::string EventUploader::TakeWarning() {
  std::lock_guard lock(mutex_);
  // Taking the text also clears it, so a warning is handed out once.
  return std::exchange(warning_, {});
}

bool EventUploader::Stopping() const {
  std::lock_guard lock(mutex_);
  return stop_;
}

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

void EventUploader::Run() {
  auto backoff = options_.firstBackoff;
  for (;;) {
    const Outcome outcome = SendNext();
    std::unique_lock lock(mutex_);
    if (stop_) return;
    if (outcome == Outcome::Sent) {
      backoff = options_.firstBackoff;
      // Goes straight on to the next batch, so a long backlog drains without waiting.
      continue;
    }
    if (outcome == Outcome::Failed) {
      // Only a stop cuts a back-off short: new events wait with the rest.
      wake_.wait_for(lock, backoff, [this] { return stop_; });
      // With the default options the waits run 1, 2, 4, 8, 16 and 32 seconds, then stay at 60.
      backoff = std::min(backoff * 2, options_.maxBackoff);
      nudged_ = false;
      continue;
    }
    // A nudge that came during SendNext has left nudged_ set, so this returns at once; without a
    // nudge the queue is looked at again after 30 seconds.
    wake_.wait_for(lock, std::chrono::seconds(30), [this] { return stop_ || nudged_; });
    nudged_ = false;
  }
}

EventUploader::Outcome EventUploader::SendNext() {
  const auto entries = queue_.Front(options_.batchSize);
  const std::int64_t dropped = queue_.Dropped();
  if (entries.empty() && dropped == 0) return Outcome::Idle;
  if (!Post(BatchBody(entries, dropped))) return Outcome::Failed;
  // Removes only up to the last entry that was sent, so events appended during the transfer stay
  // queued.
  if (!entries.empty()) queue_.RemoveThrough(entries.back().seq);
  // Passes the count that was reported, not a fresh reading, since more events may have been
  // dropped meanwhile.
  if (dropped > 0) queue_.ForgetDropped(dropped);
  return Outcome::Sent;
}

bool EventUploader::Post(const std::string& body) {
  const std::string packed = Gzip(body);
  CURL* curl = curl_easy_init();
  if (!curl || packed.empty()) {
    if (curl) curl_easy_cleanup(curl);
    return false;
  }
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-ndjson");
  headers = curl_slist_append(headers, "Content-Encoding: gzip");
  headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip for a small body
  curl_easy_setopt(curl, CURLOPT_URL, options_.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // curl keeps this pointer without copying, so packed must live until the transfer ends.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, packed.data());
  // The explicit size is needed because gzip data may contain zero bytes, at which curl would
  // otherwise end the body.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(packed.size()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, options_.timeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(
      curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t n, void*) { return size * n; });
  // curl calls the progress function only with this switched off; its non-zero return aborts the
  // transfer when the destructor has set stop_.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(
      curl, CURLOPT_XFERINFOFUNCTION, +[](void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
        return static_cast<EventUploader*>(self)->Stopping() ? 1 : 0;
      });
  const CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  const bool sent = result == CURLE_OK && status >= 200 && status < 300;
  // Locked only after the transfer, because the progress callback takes the same mutex through
  // Stopping().
  std::lock_guard lock(mutex_);
  // Testing stop_ keeps a transfer cut off by shutdown from being reported as a collector failure.
  if (!sent && !failedOnce_ && !stop_) {
    failedOnce_ = true;  // once a run: an offline player keeps playing with the events queued
    warning_ = fmt::format("Analytics: the collector did not take a batch ({0}); the events stay queued and go later",
                           result == CURLE_OK ? "HTTP " + std::to_string(status) : curl_easy_strerror(result));
  }
  return sent;
}

}  // namespace Tavrin::Services
