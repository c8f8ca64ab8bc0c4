/*
 * Builds the lobby's fortune-wheel and daily-login events and sends them through
 * Analytics::Current(). LogLuckySpin combines a stage name with the formatted current time;
 * neither event reads player data.
 */
#include "game/services/analytics/LobbyAnalytics.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "game/services/analytics/Analytics.h"

namespace Tavrin::Services {

std::string_view LuckySpinEventName(LuckySpinEventType type) {
  switch (type) {
    case LuckySpinEventType::LUCKY_SPIN_START: return "lucky_spin_start";
    case LuckySpinEventType::LUCKY_SPIN_COMPLETED: return "lucky_spin_completed";
    case LuckySpinEventType::LUCKY_SPIN_FAIL: return "lucky_spin_fail";
  }
  throw std::out_of_range("type");
}

std::string LuckySpinTime(engine::Clock::TimePoint when) {
  const engine::LocalDateTime l = engine::Clock::ToLocal(when);
  // Maps the 24-hour value to 1 to 12: 0 gives 12, 12 stays 12 and 17 gives 5.
  const int hour12 = l.hour % 12 == 0 ? 12 : l.hour % 12;
  // Integer division leaves whole hours, so 420 minutes print as "+07".
  const int offset = engine::Clock::UtcOffsetMinutes() / 60;
  return fmt::format("{0:04}-{1:02}-{2:02} {3}:{4:02}:{5:02} {6} {7}{8:02}", l.year, l.month, l.day, hour12, l.minute,
                     l.second, l.hour < 12 ? "AM" : "PM", offset < 0 ? '-' : '+', std::abs(offset));
}

void LogLuckySpin(LuckySpinEventType type, bool usingTicket, std::string_view reward) {
  // Looked up first, so an unknown stage throws before anything is sent.
  const std::string_view name = LuckySpinEventName(type);
  Analytics::Current().LogEvent(name, {{"spin_with", std::string(usingTicket ? "gem" : "ads")},
                                       {"time", LuckySpinTime(engine::Clock::Now())},
                                       {"reward", std::string(reward)}});
}

void LogDailyLogin(std::int32_t day, std::string_view reward) {
  // The day goes out as given, with no range check here.
  Analytics::Current().LogEvent("daily_login_claimed", {{"day", std::int64_t{day}}, {"reward", std::string(reward)}});
}

}  // namespace Tavrin::Services
