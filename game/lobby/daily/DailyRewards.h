#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UiEvent.h"
#include "game/data/tables/DailyRewardsData.h"
#include "game/lobby/daily/CalendarClock.h"

namespace Tavrin::UI::Lobby {

/// The daily login calendar: one reward per day of a run of consecutive days.
/// The last claimed day and its time are kept in the preference store, so they
/// survive restarts; the current time comes from the calendar's own clock.
class DailyRewards : public engine::Component {
 public:
  using TimePoint = CalendarClock::TimePoint;
  using Span = std::chrono::system_clock::duration;

  static constexpr std::string_view LAST_REWARD = "LastReward";
  static constexpr std::string_view LAST_REWARD_TIME = "LastRewardTime";
  static constexpr std::string_view DEBUG_TIME = "DebugTime";

  // Set in the scene.
  std::vector<Data::CalendarReward> rewards;
  bool resetPrize = true;
  CalendarClock clock;
  int instanceId = 0;  // a calendar other than 0 keeps its values under "{key}_{id}"

  // State.
  std::int32_t availableReward = 0;  // the day that can be claimed now, 0 for none
  std::int32_t lastReward = 0;       // the last claimed day, 0 before the first claim
  std::optional<TimePoint> lastRewardTime;
  std::int32_t debugTime = 0;  // hours added to the clock by the debug buttons

  engine::ui::UiEvent<int> onClaimPrize;
  engine::ui::UiEvent<bool, std::string> onInitialize;

  /// Works out which day can be claimed now from the saved claim.
  void CheckRewards();
  /// The reward of day `day`, counted from 1; throws std::out_of_range outside the calendar.
  const Data::CalendarReward& GetReward(int day) const;
  /// Until the next day can be claimed: 24 hours after the last claim (0 with none).
  Span GetTimeDifference() const;
  /// Grants the claimable day (through onClaimPrize) and saves the claim; with none, only a log line.
  void ClaimPrize();
  /// Forgets every claim and the debug offset: day 1 becomes claimable.
  void Reset();
  /// Moves the clock on by the frame's real time.
  void TickTime();
  /// The calendar's time with the debug offset.
  TimePoint Now() const { return clock.Now() + std::chrono::hours(debugTime); }
  /// "HH:MM:SS", the hours counted on past a day; a span below zero shows as 00:00:00.
  static std::string GetFormattedTime(Span span);
  /// The preference key of this calendar.
  std::string Key(std::string_view key) const;

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine IEInitialize();
  /// The saved last day, or 0 (logged) when it is outside the calendar.
  std::int32_t ReadLastReward() const;
  /// The saved claim time; none when there is none or it does not read (logged).
  std::optional<TimePoint> ReadLastRewardTime() const;
  void RestartRun();

  // A damaged saved value is reported once, not on every refresh.
  mutable bool warnedDay_ = false;
  mutable bool warnedTime_ = false;
};

}  // namespace Tavrin::UI::Lobby
