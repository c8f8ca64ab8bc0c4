/*
 * Turns clock time points into local date texts and reads the round-trip form back. The writers
 * convert to local time first and then format the fields, and those that show a zone share one
 * offset helper. The parser walks the text with a single position that small helpers move forward,
 * checks the fields, and subtracts the zone offset to return to clock time. Malformed text gives
 * an empty result rather than an exception.
 */
#include "game/data/DateText.h"

#include <charconv>
#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/platform/StdCompat.h"

namespace Tavrin::Data {
namespace {

// The sign is taken before the absolute value, so the hours and minutes divide as positive
// numbers. An offset of -210 minutes gives "-03:30" padded; the short form drops the minutes and
// gives "-3".
std::string Offset(bool padded) {
  const int minutes = engine::Clock::UtcOffsetMinutes();
  const char sign = minutes < 0 ? '-' : '+';
  const int m = std::abs(minutes);
  return padded ? fmt::format("{0}{1:02}:{2:02}", sign, m / 60, m % 60) : fmt::format("{0}{1}", sign, m / 60);
}

}  // namespace

std::string DateText::Day(engine::Clock::TimePoint when) {
  const engine::LocalDateTime l = engine::Clock::ToLocal(when);
  return fmt::format("{0:04}-{1:02}-{2:02}", l.year, l.month, l.day);
}

std::string DateText::Stamp(engine::Clock::TimePoint when) {
  const engine::LocalDateTime l = engine::Clock::ToLocal(when);
  return fmt::format("{0:02}:{1:02}:{2:02} {3:04}/{4:02}/{5:02} {6}", l.hour, l.minute, l.second, l.year, l.month,
                     l.day, Offset(false));
}

std::string DateText::Minutes(engine::Clock::TimePoint when) {
  const engine::LocalDateTime l = engine::Clock::ToLocal(when);
  return fmt::format("{0:04}-{1:02}-{2:02}T{3:02}:{4:02}{5}", l.year, l.month, l.day, l.hour, l.minute, Offset(true));
}

std::string DateText::ZoneName() { return "UTC" + Offset(true); }

std::string DateText::RoundTrip(engine::Clock::TimePoint when) {
  using namespace std::chrono;
  const engine::LocalDateTime l = engine::Clock::ToLocal(when);
  // Rounding down to the second keeps the fraction from going negative before 1970: -0.25 s lies
  // 0.75 s above -1 s and gives 7500000. The format pads to seven digits, so leading zeros of the
  // fraction survive.
  const auto ticks = duration_cast<nanoseconds>(when - floor<seconds>(when)).count() / 100;  // 100 ns steps
  return fmt::format("{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}.{6:07}{7}", l.year, l.month, l.day, l.hour, l.minute,
                     l.second, ticks, Offset(true));
}

namespace {

/// Reads exactly `digits` digits at `at`, moving past them.
bool Digits(std::string_view text, std::size_t& at, int digits, int& out) {
  // The length is tested first so the scan stays inside the text. On failure `at` and `out` keep
  // their values.
  if (at + static_cast<std::size_t>(digits) > text.size()) return false;
  const char* begin = text.data() + at;
  const char* end = begin + digits;
  for (const char* c = begin; c != end; ++c)
    if (*c < '0' || *c > '9') return false;
  // The characters are known to be digits by now, and callers ask for at most four, so the number
  // fits an int.
  engine::FromChars(begin, end, out);
  at += static_cast<std::size_t>(digits);
  return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

std::optional<engine::Clock::TimePoint> DateText::ParseRoundTrip(std::string_view text) {
  using namespace std::chrono;
  engine::LocalDateTime l;
  std::size_t at = 0;
  if (!Digits(text, at, 4, l.year) || !Expect(text, at, '-') || !Digits(text, at, 2, l.month) ||
      !Expect(text, at, '-') || !Digits(text, at, 2, l.day) || !Expect(text, at, 'T') || !Digits(text, at, 2, l.hour) ||
      !Expect(text, at, ':') || !Digits(text, at, 2, l.minute))
    return std::nullopt;
  nanoseconds fraction{0};
  // Seconds are optional, which lets the shorter text from Minutes be read too.
  if (at < text.size() && text[at] == ':') {
    ++at;
    if (!Digits(text, at, 2, l.second)) return std::nullopt;
    if (at < text.size() && text[at] == '.') {
      ++at;
      long long scale = 100'000'000, value = 0;
      const std::size_t first = at;
      for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Each digit is worth a tenth of the one before: ".123" gives 100,000,000 + 20,000,000 +
        // 3,000,000 ns. After nine digits the scale is 0, and further digits are skipped without
        // failing the parse.
        if (scale > 0) value += (text[at] - '0') * scale;
        scale /= 10;
      }
      // A dot must be followed by at least one digit.
      if (at == first) return std::nullopt;
      fraction = nanoseconds(value);
    }
  }
  const year_month_day date{year{l.year}, month{static_cast<unsigned>(l.month)}, day{static_cast<unsigned>(l.day)}};
  // Two digits can still spell month 13 or hour 99, and date.ok() also knows month lengths, so
  // February 30 is refused.
  if (!date.ok() || l.hour > 23 || l.minute > 59 || l.second > 59) return std::nullopt;
  const auto wall = sys_days(date) + hours(l.hour) + minutes(l.minute) + seconds(l.second);
  std::optional<minutes> offset;
  if (at == text.size()) {
    offset = minutes(engine::Clock::UtcOffsetMinutes());  // no zone: the device's local time
  } else if (text[at] == 'Z' && at + 1 == text.size()) {
    offset = minutes(0);
  } else if (text[at] == '+' || text[at] == '-') {
    const int sign = text[at] == '-' ? -1 : 1;
    ++at;
    int h = 0, m = 0;
    // Requiring the end of the text here refuses anything trailing the zone.
    if (!Digits(text, at, 2, h) || !Expect(text, at, ':') || !Digits(text, at, 2, m) || at != text.size() || h > 14 ||
        m > 59)
      return std::nullopt;
    offset = minutes(sign * (h * 60 + m));
  }
  // Still empty when the text goes on with something that is no zone, such as a space or "Zx".
  if (!offset) return std::nullopt;
  using Step = engine::Clock::TimePoint::duration;
  // Local time minus offset is UTC: 17:28:40 at +07:00 becomes 10:28:40. The fraction is cut to
  // the clock's own step.
  return time_point_cast<Step>(wall - *offset) + duration_cast<Step>(fraction);
}

}  // namespace Tavrin::Data
