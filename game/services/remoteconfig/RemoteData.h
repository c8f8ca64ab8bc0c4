/*
 * Defines the record of tuning values, with built-in defaults, permitted ranges and JSON
 * conversion. RemoteConfigManager fills it from the service or loads the cached copy, and the
 * ranges listed for stored data match those it applies to fetched data.
 */
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/storage/Saveable.h"

namespace Tavrin::Services {

/// The tuning values the remote configuration can change, cached under "RData".
struct RemoteData : engine::Saveable<RemoteData> {
  static constexpr std::string_view SAVE_KEY = "RData";
  static constexpr std::string_view savekey = SAVE_KEY;
  /// Enemy multipliers the battle accepts.
  static constexpr double MIN_MULTIPLE = 0.01;
  static constexpr double MAX_MULTIPLE = 1000;
  // What RemoteConfigManager::ReadRemoteData lets into force.
  static constexpr engine::StoredRange STORED_RANGES[] = {
      {"starterGem", 0, INT32_MAX},
      {"starterCoin", 0, INT32_MAX},
      {"starterExp", 0, INT32_MAX},
      {"starterWeaponScroll", 0, INT32_MAX},
      {"starterHero", 0, INT32_MAX},
      {"enemyDmgMultiple", MIN_MULTIPLE, MAX_MULTIPLE, engine::OutOfRange::Default, engine::StoredKind::Fraction},
      {"enemyHPMultiple", MIN_MULTIPLE, MAX_MULTIPLE, engine::OutOfRange::Default, engine::StoredKind::Fraction},
      {"rewardAdsLimitPerDay", 0, INT32_MAX},
      {"rewardAdsLimitPerMinutes", 0, INT32_MAX},
  };

  // The starting amounts and multipliers repeat the numbers in RemoteConfigManager::Defaults, so
  // both places must change together. They are also what ReadRemoteData uses for a value out of
  // range.
  std::int64_t starterGem = 10;
  std::int64_t starterCoin = 100;
  std::int64_t starterExp = 7;
  std::int64_t starterWeaponScroll = 10;
  std::int64_t starterHero = 1;
  float enemyDmgMultiple = 1;
  float enemyHPMultiple = 1;
  std::string worldDataVersion;  // "version|address of the world index"
  std::int64_t rewardAdsLimitPerDay = 25;
  std::int64_t rewardAdsLimitPerMinutes = 2;

  /// The debug text of the record.
  std::string ToString() const;

  bool operator==(const RemoteData& other) const;
};
// The JSON keys are the field names, and a missing key keeps the field's default. Renaming a field
// therefore loses its stored value, and its name in STORED_RANGES must follow.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RemoteData, starterGem, starterCoin, starterExp, starterWeaponScroll,
                                                starterHero, enemyDmgMultiple, enemyHPMultiple, worldDataVersion,
                                                rewardAdsLimitPerDay, rewardAdsLimitPerMinutes)

}  // namespace Tavrin::Services
