/*
 * Works out which day of a login run can be claimed from the last claimed day and its time, both
 * kept as preferences. IEInitialize starts the clock and passes its answer on through
 * onInitialize; until the clock has been read, CheckRewards offers no day. ClaimPrize acts on the
 * availableReward that CheckRewards left, without looking at the time again, so CheckRewards has
 * to run first. After a claim or a reset it runs again on the stored values.
 */
#include "game/lobby/daily/DailyRewards.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/platform/StdCompat.h"
#include "engine/storage/SaveStore.h"
#include "game/data/DateText.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Tavrin::UI::Lobby {
namespace {

engine::Preferences& Prefs() { return engine::SaveStore::Shared().preferences(); }

/// The unit without its spaces, as the claim event names it.
std::string Trimmed(std::string_view unit) {
  std::string out;
  for (char c : unit)
    if (c != ' ') out += c;
  return out;
}

}  // namespace

std::string DailyRewards::Key(std::string_view key) const {
  return instanceId == 0 ? std::string(key) : fmt::format("{0}_{1}", key, instanceId);
}

void DailyRewards::Start() { StartCoroutine(IEInitialize()); }

engine::Routine DailyRewards::IEInitialize() {
  // A frame later, so every screen that listens has started.
  co_await engine::NextFrame{};
  // The offset is loaded before the clock starts, so Now() already includes it when the
  // onInitialize listeners run.
  debugTime = Prefs().GetInt(Key(DEBUG_TIME), 0);
  clock.Initialize([this](bool error, const std::string& message) { onInitialize.Invoke(error, message); });
}

void DailyRewards::OnDestroy() { clock.Cancel(); }

void DailyRewards::TickTime() { clock.Advance(engine::Time::UnscaledDeltaTime()); }

std::int32_t DailyRewards::ReadLastReward() const {
  const std::string key = Key(LAST_REWARD);
  if (!Prefs().HasKey(key)) return 0;
  const std::string text = Prefs().GetString(key);
  std::int32_t day = -1;
  const char* end = text.data() + text.size();
  // The number has to fill the whole text: "3x" stops before the x and is refused. Since day
  // starts at -1, a text that yields no number fails the range check below.
  const bool whole = engine::FromChars(text.data(), end, day).ptr == end;
  if (whole && day >= 0 && day <= static_cast<std::int32_t>(rewards.size())) return day;
  if (!warnedDay_)
    engine::Log::Warning("Daily calendar: the saved last day \"{0}\" is not one of its {1} days; the run starts again",
                         text, rewards.size());
  warnedDay_ = true;
  return 0;
}

std::optional<DailyRewards::TimePoint> DailyRewards::ReadLastRewardTime() const {
  const std::string key = Key(LAST_REWARD_TIME);
  if (!Prefs().HasKey(key)) return std::nullopt;
  const std::string text = Prefs().GetString(key);
  if (auto time = Data::DateText::ParseRoundTrip(text)) return time;
  if (!warnedTime_)
    engine::Log::Warning("Daily calendar: the saved claim time \"{0}\" is not a date; the run starts again", text);
  warnedTime_ = true;
  return std::nullopt;
}

// Changes the fields only; the saved day and time stay until a claim or Reset replaces them.
void DailyRewards::RestartRun() {
  lastReward = 0;
  availableReward = 1;
}

void DailyRewards::CheckRewards() {
  lastReward = ReadLastReward();
  lastRewardTime = ReadLastRewardTime();
  if (!clock.IsInitialized()) {
    availableReward = 0;  // no day is decided on a clock that has not been read
    return;
  }
  if (!lastRewardTime) {
    RestartRun();
    return;
  }
  // Taken either way, so a clock set back by a day or more counts as well.
  const double hours = std::abs(std::chrono::duration<double, std::ratio<3600>>(Now() - *lastRewardTime).count());
  // Whole days, rounded down: 23.9 hours give 0, 47.9 give 1 and 48 give 2. With resetPrize the
  // next day is therefore open from 24 up to 48 hours after the claim; later the run restarts.
  const auto days = static_cast<std::int64_t>(hours / 24);
  if (days == 0) {
    availableReward = 0;
  } else if (days >= 2 && resetPrize) {
    RestartRun();
  } else if (lastReward >= static_cast<std::int32_t>(rewards.size())) {
    RestartRun();  // the last day was claimed: a new run
  } else {
    // One day later; or, without resetPrize, a missed day keeps the run going.
    availableReward = lastReward + 1;
  }
}

const Data::CalendarReward& DailyRewards::GetReward(int day) const {
  if (day < 1 || day > static_cast<int>(rewards.size()))
    throw std::out_of_range(fmt::format("day: {0} is not a day of the calendar (1 to {1})", day, rewards.size()));
  return rewards[static_cast<std::size_t>(day - 1)];
}

DailyRewards::Span DailyRewards::GetTimeDifference() const {
  if (!lastRewardTime) return Span::zero();
  return std::chrono::hours(24) - (Now() - *lastRewardTime);
}

std::string DailyRewards::GetFormattedTime(Span span) {
  using namespace std::chrono;
  const auto total = std::max<std::int64_t>(duration_cast<seconds>(span).count(), 0);
  // 93784 seconds give 26:03:04.
  return fmt::format("{0:02}:{1:02}:{2:02}", total / 3600, total / 60 % 60, total % 60);
}

void DailyRewards::ClaimPrize() {
  if (availableReward <= 0) {
    engine::Log::Error("Error! The player is trying to claim the same reward twice.");
    return;
  }
  // Day and time are fixed before the listeners run, so what is saved is the day they were given,
  // even if one of them calls CheckRewards.
  const std::int32_t day = availableReward;
  const TimePoint claimedAt = Now();
  {
    // The reward and the claim are stored together: a kill in between leaves neither.
    engine::SaveStore::Batch batch(engine::SaveStore::Shared());
    onClaimPrize.Invoke(day);
    engine::Preferences& prefs = Prefs();
    prefs.SetInt(Key(LAST_REWARD), day);
    prefs.SetString(Key(LAST_REWARD_TIME), Data::DateText::RoundTrip(claimedAt));
    // claimedAt includes the debug offset, so the two are saved together. Were an offset of 48
    // hours lost on a restart, the claim would seem two days away and CheckRewards would count
    // them as passed.
    prefs.SetInt(Key(DEBUG_TIME), debugTime);
    if (!batch.Commit()) engine::Log::Error("Daily calendar: the claim of day {0} could not be stored", day);
  }
  const Data::CalendarReward& reward = GetReward(day);
  Services::AnalyticsManager::LogDailyLogin(day, fmt::format("{0}{1}", Trimmed(reward.unit), reward.reward));
  // Reads the new claim back; no full day has passed, so availableReward drops to 0 and a second
  // call is refused.
  CheckRewards();
}

void DailyRewards::Reset() {
  engine::Preferences& prefs = Prefs();
  for (std::string_view key : {LAST_REWARD, LAST_REWARD_TIME, DEBUG_TIME}) prefs.DeleteKey(Key(key));
  debugTime = 0;
  // Without a saved time this gives day 1, or none while the clock is unread.
  CheckRewards();
}

}  // namespace Tavrin::UI::Lobby
