#pragma once
#include <filesystem>
#include <random>

#include "engine/storage/DurableQueue.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/EventUploader.h"

namespace Tavrin::Services {

/// Analytics that lose nothing: each event gets an id and is appended to a
/// queue in the save database (one transaction, like a save), and an uploader
/// sends the queue to the collector between the engine's frames. Offline play
/// queues; a later start with a network drains the queue.
class QueuedAnalytics : public IAnalytics {
 public:
  /// Events kept at most while the collector cannot be reached; the oldest go first.
  static constexpr std::size_t CAPACITY = 20000;
  static constexpr const char* TABLE = "analytics_queue";

  QueuedAnalytics(std::filesystem::path database, EventUploader::Options options);
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

 private:
  std::string NextId();

  engine::DurableQueue queue_;
  EventUploader uploader_;
  std::mt19937_64 ids_;
};

}  // namespace Tavrin::Services
