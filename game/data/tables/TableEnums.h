#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// The enumerations of the stat, equipment and shop tables. Their values are
// saved and authored, so they never change; in JSON each is its integer value.
namespace Tavrin::Data {

enum class Side : std::int32_t { KINGDOM = 1, ENEMY = 2 };

/// The weapon kind a hero can equip; ALL accepts any.
enum class WeaponType : std::int32_t { ALL = 0, BOW = 1, THROW = 2, GUN = 3 };

/// Only RANGE changes how an enemy attacks; the others hit in melee.
enum class UnitAttackType : std::int32_t { MELEE = 0, RANGE = 1, MIX = 10 };

enum class Rarity : std::int32_t { COMMON = 0, GREAT = 1, RARE = 2, EPIC = 3, PERFECT_EPIC = 4, LEGENDARY = 5 };

enum class StatType : std::int32_t {
  DMG_PURE = 0,
  DMG_PERCENT = 1,
  ATK_SPEED_PURE = 2,
  ATK_SPEED_PERCENT = 3,
  BASE_HP_PURE = 4,
  BASE_HP_PERCENT = 5,
};

/// Authored on heroes; nothing consults it.
enum class UnlockType : std::int32_t { UNDEFINED = 0, FREE = 1, BUY = 2, COMPLETE_CHAPTER = 4, USER_LEVEL = 8 };

/// The equipment slot kind. Only weapons are produced and worn in play.
enum class EquipmentType : std::int32_t {
  UNDEFINED = 0,
  WEAPON = 1,
  ARMOR = 2,
  RING = 3,
  SPIRIT = 4,
  LOCKET = 5,
  BRACETLET = 6,
};

/// One way to pay for a shop offer. REWARD_ADS is free after an advert, on a cooldown.
enum class PriceType : std::int32_t { REWARD_ADS = 0, COIN = 1, GEM = 2, TICKET = 4, GOLD_KEY = 5, EPIC_KEY = 6 };

/// Carried by DamageInfo; nothing branches on it.
enum class DMGType : std::int32_t { INSTANT = 0, DPS = 1 };

// Each enumeration has the same four operations. IsX: whether a stored integer is a member. XName: the member
// name ("BOW"), or the number as text for a value outside the list. In JSON, from_json throws
// std::invalid_argument ("7 is not a WeaponType") on a value outside the list.
#define TAVRIN_TABLE_ENUM_OPERATIONS(Type)     \
  bool Is##Type(std::int32_t value);           \
  std::string Type##Name(Type value);          \
  void to_json(nlohmann::json& j, Type value); \
  void from_json(const nlohmann::json& j, Type& value);

TAVRIN_TABLE_ENUM_OPERATIONS(Side)
TAVRIN_TABLE_ENUM_OPERATIONS(WeaponType)
TAVRIN_TABLE_ENUM_OPERATIONS(UnitAttackType)
TAVRIN_TABLE_ENUM_OPERATIONS(Rarity)
TAVRIN_TABLE_ENUM_OPERATIONS(StatType)
TAVRIN_TABLE_ENUM_OPERATIONS(UnlockType)
TAVRIN_TABLE_ENUM_OPERATIONS(EquipmentType)
TAVRIN_TABLE_ENUM_OPERATIONS(PriceType)
TAVRIN_TABLE_ENUM_OPERATIONS(DMGType)

#undef TAVRIN_TABLE_ENUM_OPERATIONS

}  // namespace Tavrin::Data
