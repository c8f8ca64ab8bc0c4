#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/DurableQueue.h"

namespace engine {
class Engine;
namespace net {
class HttpRequest;
}
}  // namespace engine

namespace Tavrin::Services {

/// Sends queued analytics events to a collector, oldest first, in batches: the
/// events' JSON lines, gzipped, in one HTTP POST. A batch leaves the queue only
/// once the collector has answered it with a 2xx; until then each failure
/// doubles the wait before the next try. Every event carries its own id, so a
/// batch sent again (after a kill between the send and the answer) is
/// recognised by the collector and never counted twice.
///
/// Everything happens on the main thread, the same on every platform: the POST
/// goes through the engine's HTTP client, whose answers come between frames, and
/// the waits are checks of the clock once a frame. The frame hook is a small
/// system the uploader keeps in the engine (one per engine, shared by every
/// uploader in it) rather than a timer in the HTTP client, so each next batch is
/// read from the queue when it is due, with whatever came in meanwhile. An
/// uploader made before any engine runs joins the current one when nudged; when
/// that engine goes, the POST under way is abandoned and the next engine takes
/// over at the next nudge. The waits are real time, not game time: they spare
/// the collector, whatever the game's clock does.
class EventUploader {
 public:
  using Clock = std::chrono::steady_clock;

  struct Options {
    std::string url;
    std::size_t batchSize = 100;
    std::chrono::milliseconds firstBackoff{1000};
    std::chrono::milliseconds maxBackoff{60000};
    long timeoutSeconds = 15;
  };

  /// Starts sending what is queued with the first frame of the current engine, if one runs.
  EventUploader(engine::DurableQueue& queue, Options options);
  /// Stops at once: a POST under way is abandoned and its batch stays queued.
  ~EventUploader();
  EventUploader(const EventUploader&) = delete;
  EventUploader& operator=(const EventUploader&) = delete;

  /// Something was queued: send it soon (a back-off in progress still runs out).
  void Nudge();
  /// The first failure of this run, once, for the caller to log; empty otherwise.
  std::string TakeWarning();

  /// The body of one batch: one JSON line per entry, then a "dropped" event when
  /// the queue overflowed, with an id that stays the same until it is sent.
  static std::string BatchBody(const std::vector<engine::DurableQueue::Entry>& entries, std::int64_t dropped);

  /// The engine's frame hook (EventUploader.cpp).
  class Driver;

 private:
  void Attach();
  void Detach();
  void Pump(Clock::time_point now);
  void SendNext(Clock::time_point now);
  void Answered(const engine::net::HttpRequest& request);
  void Failed(const std::string& reason);

  engine::DurableQueue& queue_;
  Options options_;
  Driver* driver_ = nullptr;                        // in the engine the uploader sends through
  std::shared_ptr<engine::net::HttpRequest> post_;  // the one POST in flight
  std::int64_t postedThrough_ = 0;                  // the last entry of that batch, 0 if none
  std::int64_t postedDropped_ = 0;                  // the dropped count it reports
  Clock::time_point nextTry_;                       // nothing is sent before this
  std::chrono::milliseconds backoff_;
  bool backingOff_ = false;  // nextTry_ is a failure's wait, which a nudge does not cut short
  bool failedOnce_ = false;
  std::string warning_;
};

}  // namespace Tavrin::Services
