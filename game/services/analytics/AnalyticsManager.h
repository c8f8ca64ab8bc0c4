#pragma once
#include <string_view>

namespace Tavrin::Services {

/// The game's analytics events by name, sent to the current analytics client.
struct AnalyticsManager {
  static constexpr std::string_view TUTORIAL_COMPLETED = "tutorial_flow_completed";

  /// An event without parameters.
  static void LogEvent(std::string_view eventName);
};

}  // namespace Tavrin::Services
