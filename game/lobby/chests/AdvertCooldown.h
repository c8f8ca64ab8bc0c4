#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/Clock.h"

namespace engine {
class SaveStore;
}

namespace Tavrin::UI::Lobby {

/// The free claim of a shop entry after a rewarded advert: the time of the
/// last claim is saved under the entry's key, and the claim is free again
/// once `hourToReset` hours have passed on the device clock.
///
/// The ready test compares fractional hours, while the countdown runs to the
/// last claim plus only the whole hours of `hourToReset`: with 2.5 hours the
/// countdown ends, and the claim is offered, after 2 hours.
struct AdvertCooldown {
  using TimePoint = engine::Clock::TimePoint;

  std::optional<TimePoint> lastClaim;  // none: never claimed
  float hourToReset = 0;

  /// Reads the last claim under `key`. A saved time later than now (the clock
  /// was set back) counts from now, with a log line, so the wait never grows
  /// beyond `hourToReset`.
  static AdvertCooldown Read(engine::SaveStore& store, std::string_view key, float hourToReset);

  /// Never claimed, or at least `hourToReset` hours since the last claim.
  bool IsReady(TimePoint now) const;
  /// When the countdown ends: the last claim plus the whole hours of `hourToReset`.
  TimePoint NextFree() const;
  /// Moves the last claim back by `hours` (the debug buttons); false with nothing saved.
  bool MoveBack(engine::SaveStore& store, std::string_view key, int hours);
};

/// The chest cell's countdown, in the player's language: "Get for free in {0}h {1}m {2}s",
/// or with days "Get for free in {0} day(s) {1}h {2}m {3}s" from one day on.
std::string ChestCountdownText(std::chrono::seconds remaining);
/// The free coin pack's countdown, "Get for free in {0}H {1}M": only the hours
/// and minutes parts, so a day or more shows just its hours part.
std::string CoinCountdownText(std::chrono::seconds remaining);

}  // namespace Tavrin::UI::Lobby
