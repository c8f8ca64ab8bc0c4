/*
 * Checks that a time point written as text on the local clock parses back to the same instant, and
 * which other spellings the parser accepts or answers with nullopt. The UTC offset is shared state
 * that both the written text and zoneless input depend on, so it is set to +07:00 first and reset
 * last.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/util/Clock.h"
#include "game/data/DateText.h"

using Tavrin::Data::DateText;
using namespace std::chrono;

TEST(DateText, WritesTheRoundTripTimeOnTheLocalClockAndReadsItBack) {
  engine::Clock::SetUtcOffsetMinutes(7 * 60);
  const auto when = sys_days{year{2026} / 12 / 25} + hours(10) + minutes(28) + seconds(40) + microseconds(123456);
  // 10:28:40 UTC plus 7 hours is 17:28:40, and the six microsecond digits gain a zero to fill
  // seven places.
  EXPECT_EQ(DateText::RoundTrip(when), "2026-12-25T17:28:40.1234560+07:00");
  EXPECT_EQ(DateText::ParseRoundTrip(DateText::RoundTrip(when)), when);

  const auto noon = sys_days{year{2026} / 12 / 25} + hours(12);
  const struct {
    const char* text;
    std::optional<engine::Clock::TimePoint> when;
  } cases[] = {
      {"2026-12-25T12:00:00.0000000Z", noon},
      {"2026-12-25T07:00-05:00", noon},  // a world clock's answer: no seconds
      {"2026-12-25T19:00:00", noon},     // no zone: the device's local time
      {"2026-12-25T12:00:00.5Z", noon + milliseconds(500)},
      {"yesterday", std::nullopt},
      {"", std::nullopt},
      {"2026-02-30T12:00:00Z", std::nullopt},  // no such day
      {"2026-12-25T24:00:00Z", std::nullopt},
      {"2026-12-25T12:00:00+07", std::nullopt},  // a zone needs its minutes
      {"2026-12-25T12:00:00Z trailing", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DateText::ParseRoundTrip(c.text), c.when) << c.text;
  engine::Clock::Reset();
}
