/*
 * Holds the current analytics client and writes events as JSON lines to a local file.
 * Analytics::Current() fills the empty slot on first use, choosing by the collector address, and
 * keeps that choice until SetCurrent replaces it. LocalEventLog shapes its events through
 * EventRecord before appending them.
 */
#include "game/services/analytics/Analytics.h"

#include <fmt/chrono.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/services/analytics/QueuedAnalytics.h"
#include "game/services/settings/ServiceSettings.h"

namespace Tavrin::Services {
namespace {

std::unique_ptr<IAnalytics>& Slot() {
  static std::unique_ptr<IAnalytics> current;
  return current;
}

}  // namespace

nlohmann::json EventRecord(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  // Starts as an object so that an event without parameters gives {} and not null; a name given
  // twice keeps its last value.
  nlohmann::json params = nlohmann::json::object();
  for (const AnalyticsParameter& p : parameters)
    std::visit([&](const auto& value) { params[p.name] = value; }, p.value);
  return {
      {"time",
       fmt::format("{:%Y-%m-%dT%H:%M:%S}", std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()))},
      {"event", name},
      {"params", params},
  };
}

void LocalEventLog::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  const nlohmann::json line = EventRecord(name, parameters);
  std::error_code ignored;
  // The error-code overload reports a failure without throwing; if the file then cannot be opened,
  // the stream check below catches it.
  std::filesystem::create_directories(file_.parent_path(), ignored);
  std::ofstream out(file_, std::ios::app);
  out << line.dump() << '\n';
  if (!out) engine::Log::Once(engine::LogLevel::Warning, fmt::format("Analytics: cannot write {0}", file_.string()));
}

IAnalytics& Analytics::Current() {
  std::unique_ptr<IAnalytics>& current = Slot();
  if (current) return *current;
  const auto& collector = ServiceSettings::Current().analytics();
  if (collector.url.empty())
    current = std::make_unique<LocalEventLog>(engine::SaveStore::DataFolder() / LOG_FILE);
  else
    current = std::make_unique<QueuedAnalytics>(engine::SaveStore::DataFolder() / engine::SaveStore::FILE_NAME,
                                                EventUploader::Options{collector.url});
  return *current;
}

// The old client is destroyed here, so references got earlier from Current() must not be used
// again. An empty slot makes the next Current() choose anew.
void Analytics::SetCurrent(std::unique_ptr<IAnalytics> analytics) { Slot() = std::move(analytics); }

}  // namespace Tavrin::Services
