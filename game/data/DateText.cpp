#include "game/data/DateText.h"

#include <cstdlib>

#include <fmt/format.h>

namespace Tavrin::Data {
namespace {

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

}  // namespace Tavrin::Data
