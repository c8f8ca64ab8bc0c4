#include "game/services/analytics/AnalyticsManager.h"

#include "game/services/analytics/Analytics.h"

namespace Tavrin::Services {

void AnalyticsManager::LogEvent(std::string_view eventName) { Analytics::Current().LogEvent(eventName, {}); }

}  // namespace Tavrin::Services
