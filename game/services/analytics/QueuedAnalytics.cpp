/*
 * Turns each event into a JSON record with a random id, stores it in a durable queue and wakes the
 * uploader that works on that same queue.
 */
#include "game/services/analytics/QueuedAnalytics.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace Tavrin::Services {

QueuedAnalytics::QueuedAnalytics(std::filesystem::path database, EventUploader::Options options)
    : queue_(std::move(database), TABLE, CAPACITY),
      uploader_(queue_, std::move(options)),
      ids_(std::random_device{}()) {}

// Two 64-bit draws, each padded to 16 hex digits, so an id is 32 characters long.
std::string QueuedAnalytics::NextId() { return fmt::format("{:016x}{:016x}", ids_(), ids_()); }

void QueuedAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::json record = EventRecord(name, parameters);
  record["id"] = NextId();
  if (queue_.Push(record.dump())) uploader_.Nudge();
  // Uploader warnings are picked up here, so one surfaces in the log with the next event, even
  // when the push failed.
  if (const std::string warning = uploader_.TakeWarning(); !warning.empty()) engine::Log::Warning("{0}", warning);
}

}  // namespace Tavrin::Services
