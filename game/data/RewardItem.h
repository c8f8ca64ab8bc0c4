#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Tavrin::Data {

/// What a reward gives. The values are authored into tables and saved.
enum class RewardType : std::int32_t {
  COIN = 0,
  GEM = 1,
  EXP = 2,
  SPIN_TICKET = 3,
  BRONZE_KEY = 11,
  SILVER_KEY = 12,
  GOLD_KEY = 13,
  EPIC_KEY = 14,
  HERO = 21,
  SUPRISE_BOX = 31,
  GOLDEN_CHEST = 41,
  EPIC_CHEST = 42,
  EPIC_CHEST_X10 = 43,
  WEAPON_SCROLL = 51,
  WEAPON = 52,
  HERO_SHARD = 61,
};

/// The kinds of keys and chests.
enum class TreasureType : std::int32_t { BRONZE = 1, SILVER = 2, GOLD = 3, EPIC = 4 };

bool IsRewardType(std::int32_t value);
bool IsTreasureType(std::int32_t value);
/// The member name ("COIN", "GEM", ...); the number as text for a value outside the list.
std::string RewardTypeName(RewardType type);

void to_json(nlohmann::json& j, RewardType type);
void from_json(const nlohmann::json& j, RewardType& type);  // throws on a value outside the list
void to_json(nlohmann::json& j, TreasureType type);
void from_json(const nlohmann::json& j, TreasureType& type);

/// A reward: a type and an amount (or a hero or weapon id for HERO and WEAPON).
struct RewardBasic {
  RewardType type = RewardType::COIN;
  std::int32_t value = 0;
  bool operator==(const RewardBasic&) const = default;
};

/// The reward record of every table and screen.
struct RewardItem : RewardBasic {
  std::string name;  // the type's member name, e.g. "COIN"
  std::string sId;
  std::int32_t id = 0;

  static RewardItem Init(std::string id, RewardType rType, std::int32_t rValue);
  /// EPIC_CHEST -> EPIC, GOLDEN_CHEST -> GOLD, anything else BRONZE.
  TreasureType GetTreasureType() const;
  bool operator==(const RewardItem&) const = default;
};

void to_json(nlohmann::json& j, const RewardItem& reward);
/// Missing fields keep their defaults, so tables may leave out `name`, `sId` and `id`.
void from_json(const nlohmann::json& j, RewardItem& reward);

}  // namespace Tavrin::Data
