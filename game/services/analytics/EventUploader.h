#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "engine/storage/DurableQueue.h"

namespace Tavrin::Services {

/// Sends queued analytics events to a collector from a worker thread, oldest
/// first, in batches: the events' JSON lines, gzipped, in one HTTP POST. A batch
/// leaves the queue only once the collector has answered it with a 2xx; until
/// then each failure doubles the wait before the next try. Every event carries
/// its own id, so a batch sent again (after a kill between the send and the
/// answer) is recognised by the collector and never counted twice. The main
/// thread only appends to the queue and nudges.
class EventUploader {
 public:
  struct Options {
    std::string url;
    std::size_t batchSize = 100;
    std::chrono::milliseconds firstBackoff{1000};
    std::chrono::milliseconds maxBackoff{60000};
    long timeoutSeconds = 15;
  };

  EventUploader(engine::DurableQueue& queue, Options options);
  /// Stops at once: a transfer under way is abandoned and its batch stays queued.
  ~EventUploader();
  EventUploader(const EventUploader&) = delete;
  EventUploader& operator=(const EventUploader&) = delete;

  /// Something was queued: send it soon (a back-off in progress still runs out).
  void Nudge();
  /// The first failure of this run, once, for the main thread to log (the log is
  /// the main thread's); empty otherwise.
  std::string TakeWarning();

  /// The body of one batch: one JSON line per entry, then a "dropped" event when
  /// the queue overflowed, with an id that stays the same until it is sent.
  static std::string BatchBody(const std::vector<engine::DurableQueue::Entry>& entries, std::int64_t dropped);

 private:
  enum class Outcome { Idle, Sent, Failed };
  void Run();
  Outcome SendNext();
  bool Post(const std::string& body);
  bool Stopping() const;

  engine::DurableQueue& queue_;
  Options options_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool nudged_ = false;
  bool stop_ = false;
  bool failedOnce_ = false;
  std::string warning_;
  std::thread worker_;
};

}  // namespace Tavrin::Services
