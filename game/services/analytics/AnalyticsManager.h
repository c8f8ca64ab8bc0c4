#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Clock.h"
#include "game/services/analytics/Analytics.h"

namespace Tavrin::Services {

/// The stages of a level reported to analytics; the value picks the event name's suffix.
enum class LevelEventType : std::int32_t {
  START = 0,
  COMPLETE = 1,
  FAIL = 2,
  REVIVE_BY_ADS = 3,
  REVIVE_BY_GEM = 4,
  REPLAY = 5,
  REPLAY_FROM_GAMEOVER = 6,
  REPLAY_FROM_RESULT = 7,
};

/// The stages of a rewarded-advert request.
enum class AdsEventType : std::int32_t {
  AD_REWARD_CALL = 0,
  AD_REWARD_CLICKED = 1,
  AD_REWARD_FAIL = 2,
  AD_REWARD_LOADED = 3,
  AD_REWARD_NOT_AVAILABLE = 4,
  AD_REWARD_NO_INTERNET = 5,
  AD_REWARD_OFFER = 6,
  AD_REWARD_SHOW = 7,
  AD_REWARD_SUCCESS = 8,
};

enum class UpgradeEventType : std::int32_t {
  UPGRADE_HERO_SUCCESS = 0,
  UPGRADE_HERO_FAIL = 1,
  UPGRADE_WEAPON_SUCCESS = 2,
  UPGRADE_WEAPON_FAIL = 3,
};

/// The stages of a fortune-wheel spin.
enum class LuckySpinEventType : std::int32_t {
  LUCKY_SPIN_START = 0,
  LUCKY_SPIN_COMPLETED = 1,
  LUCKY_SPIN_FAIL = 2,
};

/// Every analytics event of the game is built here and sent to the current
/// analytics client. The names reach the back end and must not change. A type
/// outside its list is refused with std::out_of_range.
struct AnalyticsManager {
  static constexpr std::string_view USER_NAME = "username";
  static constexpr std::string_view USER_LEVEL = "userlevel";
  static constexpr std::string_view HERO_FORMATION = "heroformation";
  static constexpr std::string_view LEVEL_STAR = "levelstar";
  static constexpr std::string_view WAVE_FAIL = "wavefail";
  static constexpr std::string_view TUTORIAL_COMPLETED = "tutorial_flow_completed";

  /// Level events are kept out of the figures while developing: a debug build
  /// writes a warning instead of sending them. Tests switch it.
#ifdef NDEBUG
  static inline bool isDebugBuild = false;
#else
  static inline bool isDebugBuild = true;
#endif

  /// "level_2_5_complete".
  static std::string LevelEventName(std::int32_t chapter, std::int32_t stage, LevelEventType type);
  /// "ad_videoreward_show".
  static std::string_view AdsEventName(AdsEventType type);
  /// "lucky_spin_start".
  static std::string_view LuckySpinEventName(LuckySpinEventType type);
  /// The local time as the wheel events carry it: "yyyy-MM-dd h:mm:ss tt zz" ("2026-12-25 5:28:40 PM +07").
  static std::string LuckySpinTime(engine::Clock::TimePoint when);

  /// An event without parameters.
  static void LogEvent(std::string_view eventName);
  /// An event whose parameters its caller makes (the launch counters of the player's analytics record).
  static void LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters);
  /// A level event with the player's name, level and squad.
  static void LogChapterLevel(std::int32_t chapter, std::int32_t stage, LevelEventType type);
  /// The same with "levelstar", the stars earned.
  static void LogChapterLevel(std::int32_t chapter, std::int32_t stage, LevelEventType type, std::int32_t star);
  /// The same with "wavefail", the wave lost ("Wave 4/10").
  static void LogChapterLevel(std::int32_t chapter, std::int32_t stage, LevelEventType type,
                              std::string_view failedWave);
  /// One stage of an advert request with "from", the placement that asked. A
  /// request and a shown advert first bump the player's counters (saved) and
  /// send the counted event: "ad_videoreward_3", "ad_videoreward_show_2".
  static void LogAdsReward(AdsEventType type, std::string_view from);
  /// "upgrade_hero_success" and the others, with the attempt's numbers and the player's balances.
  static void LogUpgradeReward(UpgradeEventType type, std::string_view reason, std::string_view id,
                               std::int32_t curLevel, std::int32_t neededGem, std::int32_t neededGold,
                               std::int32_t neededMaterial);
  /// "changed_hero_formation" with the player's name, level and squad.
  static void LogChangedFormation();
  /// A wheel stage with "spin_with" ("gem" for a ticket spin, "ads" for an advert
  /// spin), "time" and "reward" (empty at the start, the prize's name once it stops).
  static void LogLuckySpin(LuckySpinEventType type, bool usingTicket, std::string_view reward);
  /// A claimed calendar day: "daily_login_claimed" with "day" and "reward" (the unit and amount, "coins500").
  static void LogDailyLogin(std::int32_t day, std::string_view reward);
};

}  // namespace Tavrin::Services
