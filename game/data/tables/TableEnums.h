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

// IsX: whether a stored integer is a member. XName: the member name ("BOW"), or
// the number as text for a value outside the list.
bool IsSide(std::int32_t value);
bool IsWeaponType(std::int32_t value);
bool IsUnitAttackType(std::int32_t value);
bool IsRarity(std::int32_t value);
bool IsStatType(std::int32_t value);
bool IsUnlockType(std::int32_t value);
bool IsEquipmentType(std::int32_t value);
bool IsPriceType(std::int32_t value);
bool IsDMGType(std::int32_t value);

std::string SideName(Side value);
std::string WeaponTypeName(WeaponType value);
std::string UnitAttackTypeName(UnitAttackType value);
std::string RarityName(Rarity value);
std::string StatTypeName(StatType value);
std::string UnlockTypeName(UnlockType value);
std::string EquipmentTypeName(EquipmentType value);
std::string PriceTypeName(PriceType value);
std::string DMGTypeName(DMGType value);

// from_json throws std::invalid_argument ("7 is not a WeaponType") on a value outside the list.
void to_json(nlohmann::json& j, Side value);
void from_json(const nlohmann::json& j, Side& value);
void to_json(nlohmann::json& j, WeaponType value);
void from_json(const nlohmann::json& j, WeaponType& value);
void to_json(nlohmann::json& j, UnitAttackType value);
void from_json(const nlohmann::json& j, UnitAttackType& value);
void to_json(nlohmann::json& j, Rarity value);
void from_json(const nlohmann::json& j, Rarity& value);
void to_json(nlohmann::json& j, StatType value);
void from_json(const nlohmann::json& j, StatType& value);
void to_json(nlohmann::json& j, UnlockType value);
void from_json(const nlohmann::json& j, UnlockType& value);
void to_json(nlohmann::json& j, EquipmentType value);
void from_json(const nlohmann::json& j, EquipmentType& value);
void to_json(nlohmann::json& j, PriceType value);
void from_json(const nlohmann::json& j, PriceType& value);
void to_json(nlohmann::json& j, DMGType value);
void from_json(const nlohmann::json& j, DMGType& value);

}  // namespace Tavrin::Data
