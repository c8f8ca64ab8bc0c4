#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Tavrin::Services {

/// The world-clock service's answer, read field by field.
struct CloudClockResult {
  std::string datetime;
  std::string currentDateTime;
  std::string utcOffset;
  std::string dayOfTheWeek;
  std::string timeZoneName;
  double currentFileTime = 0;
  std::string ordinalDate;
  std::string serviceResponse;

  /// The answer, or nothing (with the reason in `error`) when the text is not
  /// a JSON object with these fields of these types. Missing fields keep their defaults.
  static std::optional<CloudClockResult> Parse(std::string_view body, std::string* error = nullptr);
};

}  // namespace Tavrin::Services
