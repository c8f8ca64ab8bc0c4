/*
 * Counts app starts and reward video steps, and reports the starts as analytics events. Load reads
 * the stored record, updates the daily count and then the total, and writes the result back. The
 * video counters save after each step.
 */
#include "game/data/UserAnalyticData.h"

#include <fmt/format.h>

#include "game/data/DataHooks.h"
#include "game/data/DateText.h"

namespace Tavrin::Data {

UserAnalyticData UserAnalyticData::Load(engine::SaveStore& store) {
  const GamePlay::DataHooks& hooks = GamePlay::DataHooks::Get();
  std::optional<UserAnalyticData> stored = store.GetRecord<UserAnalyticData>(SAVE_KEY);
  UserAnalyticData record = stored.value_or(UserAnalyticData{});

  const std::string day = DateText::Day(engine::Clock::Now());
  // An empty `today`, as in a new record, equals no day, so the count starts at 1.
  if (record.today == day) {
    ++record.openTimesToday;
  } else {
    record.today = day;
    record.openTimesToday = 1;
  }
  hooks.logAnalyticsEvent(fmt::format("open_{0}_times_by_day", record.openTimesToday), {});

  if (stored) {
    ++record.openTimes;
  } else {
    record.openTimes = 1;
    record.openFirstTimeAt = day;
  }
  hooks.logAnalyticsEvent(fmt::format("open_{0}_times", record.openTimes), {});
  // The date was filled in just above whenever nothing was stored, so reading it here is valid.
  if (!stored) hooks.logAnalyticsEvent("acquire_date", {{"date", *record.openFirstTimeAt}});

  record.Save(store);
  return record;
}

void UserAnalyticData::AddRewardVideoCalled() {
  ++rewardVideoCalled;
  Save();
}

void UserAnalyticData::AddRewardVideoShowed() {
  ++rewardVideoShowed;
  Save();
}

void UserAnalyticData::AddRewardVideoSuccess() {
  ++rewardVideoSuccess;
  Save();
}

}  // namespace Tavrin::Data
