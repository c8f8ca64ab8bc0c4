#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/Clock.h"

namespace Tavrin::Services {

/// The stages of a fortune-wheel spin reported to analytics.
enum class LuckySpinEventType : std::int32_t {
  LUCKY_SPIN_START = 0,
  LUCKY_SPIN_COMPLETED = 1,
  LUCKY_SPIN_FAIL = 2,
};

/// The event name of a stage ("lucky_spin_start"); throws std::out_of_range outside the list.
std::string_view LuckySpinEventName(LuckySpinEventType type);

/// The spin's local time as the wheel events carry it: "yyyy-MM-dd h:mm:ss tt zz"
/// ("2026-12-25 5:28:40 PM +07").
std::string LuckySpinTime(engine::Clock::TimePoint when);

/// One wheel stage with "spin_with" ("gem" for a ticket spin, "ads" for an advert
/// spin), "time" and "reward" (empty at the start, the prize's name once it stops).
void LogLuckySpin(LuckySpinEventType type, bool usingTicket, std::string_view reward);

/// A claimed calendar day: "daily_login_claimed" with "day" and "reward" (the unit and amount, "coins500").
void LogDailyLogin(std::int32_t day, std::string_view reward);

}  // namespace Tavrin::Services
