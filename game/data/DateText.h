#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/Clock.h"

namespace Tavrin::Data {

/// The local date and time texts the saved records carry (device clock and zone).
struct DateText {
  /// "yyyy-MM-dd", the analytics day.
  static std::string Day(engine::Clock::TimePoint when);
  /// "HH:mm:ss yyyy/MM/dd z" (z: whole hours east of UTC, "+7"), the recruit and tutorial times.
  static std::string Stamp(engine::Clock::TimePoint when);
  /// "yyyy-MM-dd'T'HH:mmzzz" (zzz: "+07:00"), the basic record's creation time.
  static std::string Minutes(engine::Clock::TimePoint when);
  /// The device's time zone named by its offset: "UTC+07:00".
  static std::string ZoneName();
  /// The round-trip text "yyyy-MM-ddTHH:mm:ss.fffffffzzz" on the local clock,
  /// "2026-12-25T17:28:40.1234560+07:00": the daily calendar's claim time.
  static std::string RoundTrip(engine::Clock::TimePoint when);
  /// Reads a round-trip text back: seconds and their fraction may be left out, the
  /// zone is "Z", "+hh:mm" or none (local time). None when the text is not such a date.
  static std::optional<engine::Clock::TimePoint> ParseRoundTrip(std::string_view text);
};

}  // namespace Tavrin::Data
