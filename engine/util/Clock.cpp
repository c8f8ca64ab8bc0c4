/*
 * Reads the system clock and the local time zone unless a pinned value stands in for either. The
 * two pins live in one static object and work separately. Conversions go through UtcOffsetMinutes,
 * so a pinned offset changes them as well.
 */
#include "engine/util/Clock.h"

#include <ctime>

namespace engine {
namespace {

struct ClockOverride {
  std::optional<Clock::TimePoint> now;
  std::optional<int> offsetMinutes;
};

// Built on first use, so calls made during static initialisation find it ready.
ClockOverride& Override() {
  static ClockOverride o;
  return o;
}

}  // namespace

Clock::TimePoint Clock::Now() { return Override().now.value_or(std::chrono::system_clock::now()); }

int Clock::UtcOffsetMinutes() {
  if (Override().offsetMinutes) return *Override().offsetMinutes;
  // The zone's offset can change with the season, so it is taken at Now(), and a pinned instant is
  // respected.
  const std::time_t t = std::chrono::system_clock::to_time_t(Now());
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

// Shifts the instant by the offset, then splits it as if it were UTC: 23:30 with an offset of 120
// becomes 01:30 on the next day. floor keeps times before 1970 on the right day, and fractions of
// a second are dropped.
LocalDateTime Clock::ToLocal(TimePoint instant) {
  using namespace std::chrono;
  const auto shifted = floor<seconds>(instant) + minutes(UtcOffsetMinutes());
  const auto day = floor<days>(shifted);
  const year_month_day ymd{day};
  const hh_mm_ss hms{shifted - day};
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(hms.hours().count()),
          static_cast<int>(hms.minutes().count()),
          static_cast<int>(hms.seconds().count())};
}

Clock::TimePoint Clock::FromLocal(const LocalDateTime& l) {
  using namespace std::chrono;
  const sys_days day = year{l.year} / month{static_cast<unsigned>(l.month)} / static_cast<unsigned>(l.day);
  const auto local = day + hours(l.hour) + minutes(l.minute) + seconds(l.second);
  return TimePoint(local - minutes(UtcOffsetMinutes()));
}

void Clock::SetNow(TimePoint instant) { Override().now = instant; }
// Pins the clock even if it was running: from here on time moves only through SetNow and Advance,
// until Reset.
void Clock::Advance(std::chrono::seconds by) { Override().now = Now() + by; }
void Clock::SetUtcOffsetMinutes(int minutes) { Override().offsetMinutes = minutes; }
void Clock::Reset() { Override() = {}; }

}  // namespace engine
