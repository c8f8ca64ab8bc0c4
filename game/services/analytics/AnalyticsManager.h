#pragma once
#include <cstdint>
#include <string>
#include <string_view>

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

enum class UpgradeEventType : std::int32_t {
  UPGRADE_HERO_SUCCESS = 0,
  UPGRADE_HERO_FAIL = 1,
  UPGRADE_WEAPON_SUCCESS = 2,
  UPGRADE_WEAPON_FAIL = 3,
};

/// The game's analytics events by name, built here and sent to the current
/// analytics client. The names reach the back end and must not change.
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

  /// "level_2_5_complete"; throws std::out_of_range for a type outside the list.
  static std::string LevelEventName(std::int32_t chapter, std::int32_t stage, LevelEventType type);

  /// An event without parameters.
  static void LogEvent(std::string_view eventName);
  /// A level event with the player's name, level and squad.
  static void LogChapterLevel(std::int32_t chapter, std::int32_t stage, LevelEventType type);
  /// The same with "levelstar", the stars earned.
  static void LogChapterLevel(std::int32_t chapter, std::int32_t stage, LevelEventType type, std::int32_t star);
  /// The same with "wavefail", the wave lost ("Wave 4/10").
  static void LogChapterLevel(std::int32_t chapter, std::int32_t stage, LevelEventType type,
                              std::string_view failedWave);
  /// "upgrade_hero_success" and the others, with the attempt's numbers and the player's balances.
  static void LogUpgradeReward(UpgradeEventType type, std::string_view reason, std::string_view id,
                               std::int32_t curLevel, std::int32_t neededGem, std::int32_t neededGold,
                               std::int32_t neededMaterial);
  /// "changed_hero_formation" with the player's name, level and squad.
  static void LogChangedFormation();
};

}  // namespace Tavrin::Services
