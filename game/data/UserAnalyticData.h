/*
 * Holds the analytics counters that outlast a run, together with the ranges and JSON mapping used
 * to store them. Load comes first in a run, since it fetches the stored record and counts the
 * start. The video counters are then raised on the record it returned.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"
#include "engine/storage/Saveable.h"

namespace Tavrin::Data {

/// Counters kept for analytics.
struct UserAnalyticData : engine::Saveable<UserAnalyticData> {
  static constexpr std::string_view SAVE_KEY = "UserAnalyticData";
  // The paths are the JSON keys written by the macro below, which are the member names, so a
  // renamed member must be renamed here too.
  static constexpr engine::StoredRange STORED_RANGES[] = {
      {"openTimes", 0, INT32_MAX},
      {"openTimesToday", 0, INT32_MAX},
      {"rewardVideoCalled", 0, INT32_MAX},
      {"rewardVideoShowed", 0, INT32_MAX},
      {"rewardVideoSuccess", 0, INT32_MAX},
      {"adsInterstitialCalled", 0, INT32_MAX},
      {"adsInterstitialShowed", 0, INT32_MAX},
  };
  std::int32_t openTimes = 0;
  // Set when Load finds no stored record; later starts leave it as it is.
  std::optional<std::string> openFirstTimeAt;  // "yyyy-MM-dd"
  std::int32_t openTimesToday = 0;
  std::optional<std::string> today;  // the day openTimesToday counts, "yyyy-MM-dd"
  std::int32_t rewardVideoCalled = 0;
  std::int32_t rewardVideoShowed = 0;
  std::int32_t rewardVideoSuccess = 0;
  std::int32_t adsInterstitialCalled = 0;
  std::int32_t adsInterstitialShowed = 0;

  /// Runs once per start: counts this start (in total and today), sends the
  /// launch events, saves and returns the record.
  static UserAnalyticData Load() { return Load(engine::SaveStore::Shared()); }
  static UserAnalyticData Load(engine::SaveStore& store);

  void AddRewardVideoCalled();
  void AddRewardVideoShowed();
  void AddRewardVideoSuccess();
};

// A key absent from the stored JSON takes the member's default, so records saved before a field
// was added still load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserAnalyticData, openTimes, openFirstTimeAt, openTimesToday, today,
                                                rewardVideoCalled, rewardVideoShowed, rewardVideoSuccess,
                                                adsInterstitialCalled, adsInterstitialShowed)

}  // namespace Tavrin::Data
