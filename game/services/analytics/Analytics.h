#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "game/data/DataHooks.h"

namespace Tavrin::Services {

using AnalyticsParameter = GamePlay::AnalyticsParameter;

/// Where the game's analytics events go.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

/// One event as the game records it: {"time": ..., "event": ..., "params": {...}}.
nlohmann::json EventRecord(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

/// The desktop's analytics: one JSON line per event appended to a local file
/// ({"time": ..., "event": ..., "params": {...}}), for developers to read.
class LocalEventLog : public IAnalytics {
 public:
  explicit LocalEventLog(std::filesystem::path file) : file_(std::move(file)) {}
  const std::filesystem::path& file() const { return file_; }
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

 private:
  std::filesystem::path file_;
};

struct Analytics {
  static constexpr std::string_view LOG_FILE = "analytics.log";
  /// The game's analytics: with a collector address in the service settings, a
  /// queue in the save database sent to it; without one, a LocalEventLog in the
  /// data folder; or whatever was set.
  static IAnalytics& Current();
  /// Replaces it (tests, other platforms); nullptr goes back to the local log.
  static void SetCurrent(std::unique_ptr<IAnalytics> analytics);
};

}  // namespace Tavrin::Services
