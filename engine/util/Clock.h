#pragma once
#include <chrono>
#include <optional>

namespace engine {

/// A date and time on the device's local clock.
struct LocalDateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const LocalDateTime&) const = default;
};

/// The device clock: the current instant and the local time zone. Tests (and
/// the debug panel) can pin both.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now();
  /// Minutes east of UTC of the local time zone.
  static int UtcOffsetMinutes();
  static LocalDateTime ToLocal(TimePoint instant);
  static TimePoint FromLocal(const LocalDateTime& local);
  static LocalDateTime LocalNow() { return ToLocal(Now()); }

  static void SetNow(TimePoint instant);
  static void Advance(std::chrono::seconds by);
  static void SetUtcOffsetMinutes(int minutes);
  /// Back to the real clock and time zone.
  static void Reset();
};

}  // namespace engine
