#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"
#include "engine/storage/Saveable.h"
#include "game/data/tables/UserEXP.h"

namespace Tavrin::Data {

/// When a record was made: the device's zone and the local time "yyyy-MM-dd'T'HH:mmzzz".
struct UserTimer {
  std::string timeZone;
  std::string dateTime;
  static UserTimer Now();
};

/// What adding EXP did: the row the player stood in, the row reached on a
/// level-up (none without one), and the row after the current one (an empty
/// row, level 0, at the top of the table).
struct ExpChange {
  UserEXPData before;
  std::optional<UserEXPData> after;
  UserEXPData next;
};

/// The player's profile: name, level, currencies, keys and settings.
struct UserBasicData : engine::Saveable<UserBasicData> {
  static constexpr std::string_view SAVE_KEY = "UserBasicData";
  static constexpr int MIN_NAME_NUMBER = 101;
  static constexpr int MAX_NAME_NUMBER = 9999;
  // Coins, gems and tickets never go below 0; the level starts at 1; volumes run 0-1.
  static constexpr engine::StoredRange STORED_RANGES[] = {
      {"curLevel", 1, INT32_MAX},
      {"totalEXP", 0, INT32_MAX},
      {"coin", 0, INT32_MAX, engine::OutOfRange::Clamp},
      {"gem", 0, INT32_MAX, engine::OutOfRange::Clamp},
      {"spinTicket", 0, INT32_MAX, engine::OutOfRange::Clamp},
      {"sfxVolume", 0, 1, engine::OutOfRange::Clamp, engine::StoredKind::Fraction},
      {"musicVolume", 0, 1, engine::OutOfRange::Clamp, engine::StoredKind::Fraction},
  };

  std::string name = "Player";
  std::int32_t curLevel = 1;
  std::int32_t totalEXP = 0;
  std::int32_t coin = 0;
  std::int32_t gem = 0;
  std::int32_t stamina = 0;  // shown divided by 100; nothing changes it
  std::int32_t epicKey = 0;
  std::int32_t goldKey = 0;
  std::int32_t silverKey = 0;
  std::int32_t bronzeKey = 0;
  std::int32_t spinTicket = 0;
  std::int32_t weaponScroll = 0;
  UserTimer currentTime;
  std::optional<std::string> worldLink;     // chapter index last downloaded
  std::optional<std::string> worldVersion;  // its version
  float sfxVolume = 1;
  float musicVolume = 1;
  bool vibration = true;
  bool pushNotification = true;
  bool BatterySaving = false;
  std::int32_t dataVersion = 1;
  bool doneTutorial = false;

  /// The placeholder form (also what a stored record is read into): named
  /// "Player", amounts from the remote starter values.
  UserBasicData();
  /// A new player's record: fixed starting amounts whatever the remote values say.
  explicit UserBasicData(std::string playerName);
  /// A new player named "Player {0}" with a random number from 101 to 9999.
  static UserBasicData CreateDefault();
  /// The name as shown: a name the game gave ("Player 1234", "Player") in the player's language.
  std::string ShownName() const;

  UserEXPData GetEXPData(const UserEXP& table) const { return table.GetDataByTotal(totalEXP); }
  UserEXPData GetEXPData(const UserEXP& table, std::int32_t level) const { return table.GetDataByLevel(level); }
  /// How far the player is through the current level, (totalEXP - exp) / diffexp
  /// of the row stood in; 1 for a row without a length (the top of the table).
  float GetLevelProgress(const UserEXP& table) const;
  /// Adds EXP and climbs as many levels as the new total reaches.
  ExpChange AddExp(std::int32_t amount, const UserEXP& table);
  /// "User: {0}, level {1}, coin: {2}, gem: {3}, sfx: {4}, music: {5}"
  std::string ToString() const;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserTimer, timeZone, dateTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserBasicData, name, curLevel, totalEXP, coin, gem, stamina, epicKey,
                                                goldKey, silverKey, bronzeKey, spinTicket, weaponScroll, currentTime,
                                                worldLink, worldVersion, sfxVolume, musicVolume, vibration,
                                                pushNotification, BatterySaving, dataVersion, doneTutorial)

}  // namespace Tavrin::Data
