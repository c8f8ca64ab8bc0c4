#pragma once
#include <string>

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
};

}  // namespace Tavrin::Data
