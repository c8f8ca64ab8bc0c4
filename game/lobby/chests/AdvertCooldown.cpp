/*
 * Measures the wait between free claims against a saved claim time and turns what is left into
 * display text. Read loads the claim, IsReady decides whether the wait is over, and NextFree gives
 * the end that a countdown runs towards.
 */
#include "game/lobby/chests/AdvertCooldown.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/ui/helpers/Terms.h"

namespace Tavrin::UI::Lobby {

namespace {

using std::chrono::hours;
using std::chrono::seconds;

struct Parts {
  long long days, hours, minutes, seconds;
};

// Negative input counts as zero. For example 93784 seconds give 1 day, 2 hours, 3 minutes and 4
// seconds.
Parts Split(seconds remaining) {
  const long long total = std::max<long long>(remaining.count(), 0);
  return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}

}  // namespace

AdvertCooldown AdvertCooldown::Read(engine::SaveStore& store, std::string_view key, float hourToReset) {
  AdvertCooldown cooldown{store.GetDateTime(key), hourToReset};
  const TimePoint now = engine::Clock::Now();
  if (cooldown.lastClaim && *cooldown.lastClaim > now) {
    engine::Log::Warning("The last free claim of {0} lies in the future; its cooldown counts from now", key);
    cooldown.lastClaim = now;
  }
  return cooldown;
}

bool AdvertCooldown::IsReady(TimePoint now) const {
  if (!lastClaim) {
    engine::Log::Info("save key not found");
    return true;
  }
  // Hours stay fractional, so 90 minutes count as 1.5.
  const double totalHours = std::chrono::duration<double, std::ratio<3600>>(now - *lastClaim).count();
  if (totalHours >= static_cast<double>(hourToReset)) {
    engine::Log::Info("TotalHours >= hourToReset");
    return true;
  }
  engine::Log::Info("TotalHours < hourToReset => Show cooldown");
  return false;
}

AdvertCooldown::TimePoint AdvertCooldown::NextFree() const {
  const auto wholeHours = hours(static_cast<long long>(std::trunc(hourToReset)));
  // Without a claim this starts from the epoch, so ask IsReady first.
  return lastClaim.value_or(TimePoint{}) + wholeHours;
}

// The copy in memory moves even if the store then reports failure.
bool AdvertCooldown::MoveBack(engine::SaveStore& store, std::string_view key, int hoursBack) {
  if (!lastClaim) return false;
  lastClaim = *lastClaim - hours(hoursBack);
  return store.SetDateTime(key, *lastClaim);
}

std::string ChestCountdownText(seconds remaining) {
  const Parts p = Split(remaining);
  if (p.days < 1) return TermFormat("FREE_IN_HMS", p.hours, p.minutes, p.seconds);
  return TermFormat("FREE_IN_DHMS", p.days, p.hours, p.minutes, p.seconds);
}

// Seconds are dropped, so the last 59 seconds read as 0 hours and 0 minutes.
std::string CoinCountdownText(seconds remaining) {
  const Parts p = Split(remaining);
  return TermFormat("FREE_IN_HM", p.hours, p.minutes);
}

}  // namespace Tavrin::UI::Lobby
