/*
 * Converts the table enumerations to names and to and from JSON integers. Each enumeration has one
 * constant list pairing its members with their names, and the templates search that list from the
 * front. The macro at the end generates the functions the header declares, so the membership test,
 * the name and the JSON reader of an enumeration all draw on the same list. A member added to the
 * header but not to its list would be refused on reading and named by its number.
 */
#include "game/data/tables/TableEnums.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "game/data/tables/TableJson.h"

namespace Tavrin::Data {
namespace {

// The string_view points at a string literal, which lives as long as the program, so the lists own
// no text.
template <class E>
using Member = std::pair<E, std::string_view>;

// Side starts at 1, so a stored 0 is not a member and IsSide(0) is false.
constexpr std::array kSides{Member<Side>{Side::KINGDOM, "KINGDOM"}, Member<Side>{Side::ENEMY, "ENEMY"}};
constexpr std::array kWeaponTypes{
    Member<WeaponType>{WeaponType::ALL, "ALL"}, Member<WeaponType>{WeaponType::BOW, "BOW"},
    Member<WeaponType>{WeaponType::THROW, "THROW"}, Member<WeaponType>{WeaponType::GUN, "GUN"}};
// MIX is 10, so a check between lowest and highest would let 2 to 9 through; searching the list
// refuses them.
constexpr std::array kUnitAttackTypes{Member<UnitAttackType>{UnitAttackType::MELEE, "MELEE"},
                                      Member<UnitAttackType>{UnitAttackType::RANGE, "RANGE"},
                                      Member<UnitAttackType>{UnitAttackType::MIX, "MIX"}};
// The equipment check counts from 0 to LEGENDARY and casts each number to a Rarity, so these
// values must stay without gaps.
constexpr std::array kRarities{Member<Rarity>{Rarity::COMMON, "COMMON"},
                               Member<Rarity>{Rarity::GREAT, "GREAT"},
                               Member<Rarity>{Rarity::RARE, "RARE"},
                               Member<Rarity>{Rarity::EPIC, "EPIC"},
                               Member<Rarity>{Rarity::PERFECT_EPIC, "PERFECT_EPIC"},
                               Member<Rarity>{Rarity::LEGENDARY, "LEGENDARY"}};
constexpr std::array kStatTypes{Member<StatType>{StatType::DMG_PURE, "DMG_PURE"},
                                Member<StatType>{StatType::DMG_PERCENT, "DMG_PERCENT"},
                                Member<StatType>{StatType::ATK_SPEED_PURE, "ATK_SPEED_PURE"},
                                Member<StatType>{StatType::ATK_SPEED_PERCENT, "ATK_SPEED_PERCENT"},
                                Member<StatType>{StatType::BASE_HP_PURE, "BASE_HP_PURE"},
                                Member<StatType>{StatType::BASE_HP_PERCENT, "BASE_HP_PERCENT"}};
// The values double like bit flags but are not combined: 3, which would be FREE with BUY, is
// refused.
constexpr std::array kUnlockTypes{
    Member<UnlockType>{UnlockType::UNDEFINED, "UNDEFINED"}, Member<UnlockType>{UnlockType::FREE, "FREE"},
    Member<UnlockType>{UnlockType::BUY, "BUY"}, Member<UnlockType>{UnlockType::COMPLETE_CHAPTER, "COMPLETE_CHAPTER"},
    Member<UnlockType>{UnlockType::USER_LEVEL, "USER_LEVEL"}};
constexpr std::array kEquipmentTypes{Member<EquipmentType>{EquipmentType::UNDEFINED, "UNDEFINED"},
                                     Member<EquipmentType>{EquipmentType::WEAPON, "WEAPON"},
                                     Member<EquipmentType>{EquipmentType::ARMOR, "ARMOR"},
                                     Member<EquipmentType>{EquipmentType::RING, "RING"},
                                     Member<EquipmentType>{EquipmentType::SPIRIT, "SPIRIT"},
                                     Member<EquipmentType>{EquipmentType::LOCKET, "LOCKET"},
                                     Member<EquipmentType>{EquipmentType::BRACETLET, "BRACETLET"}};
// There is no member 3, so a price authored with that type fails to load.
constexpr std::array kPriceTypes{Member<PriceType>{PriceType::REWARD_ADS, "REWARD_ADS"},
                                 Member<PriceType>{PriceType::COIN, "COIN"},
                                 Member<PriceType>{PriceType::GEM, "GEM"},
                                 Member<PriceType>{PriceType::TICKET, "TICKET"},
                                 Member<PriceType>{PriceType::GOLD_KEY, "GOLD_KEY"},
                                 Member<PriceType>{PriceType::EPIC_KEY, "EPIC_KEY"}};
constexpr std::array kDMGTypes{Member<DMGType>{DMGType::INSTANT, "INSTANT"}, Member<DMGType>{DMGType::DPS, "DPS"}};

// Compares as integers, so a raw number can be tested before it is cast to the enumeration.
template <class List>
bool Contains(const List& members, std::int32_t value) {
  for (const auto& [member, name] : members)
    if (static_cast<std::int32_t>(member) == value) return true;
  return false;
}

// Does not fail on a value outside the list: a WeaponType holding 7 comes back as "7", which keeps
// it usable in messages.
template <class List, class E>
std::string NameIn(const List& members, E value) {
  for (const auto& [member, name] : members)
    if (member == value) return std::string(name);
  return std::to_string(static_cast<std::int32_t>(value));
}

// Authored numbers must be whole: 1.5 is an authoring slip, not member 1.
template <class List, class E>
void ReadMember(const nlohmann::json& j, const List& members, std::string_view typeName, E& out) {
  // The test looks at how the number is written, not at its value, so 2.0 is refused as well as
  // 1.5.
  if (!j.is_number_integer())
    throw std::invalid_argument(fmt::format("{0} is not a {1}", TableJson::Shown(j), typeName));
  // Read as 64 bits and checked against the 32-bit range before narrowing; otherwise 4294967297
  // would wrap to 1 and pass as a member. Both checks throw before the assignment, so a refused
  // value leaves out unchanged.
  const auto value = j.get<std::int64_t>();
  if (value < INT32_MIN || value > INT32_MAX || !Contains(members, static_cast<std::int32_t>(value)))
    throw std::invalid_argument(fmt::format("{0} is not a {1}", value, typeName));
  out = static_cast<E>(value);
}

}  // namespace

// Each enumeration gets the same four operations over its member list.
#define TAVRIN_TABLE_ENUM(Type, members)                                                \
  bool Is##Type(std::int32_t value) { return Contains(members, value); }                \
  std::string Type##Name(Type value) { return NameIn(members, value); }                 \
  void to_json(nlohmann::json& j, Type value) { j = static_cast<std::int32_t>(value); } \
  void from_json(const nlohmann::json& j, Type& value) { ReadMember(j, members, #Type, value); }

// For Side this defines IsSide, SideName, to_json and from_json. The JSON library finds the last
// two by argument-dependent lookup, so they must stay in the namespace of the enumerations.
TAVRIN_TABLE_ENUM(Side, kSides)
TAVRIN_TABLE_ENUM(WeaponType, kWeaponTypes)
TAVRIN_TABLE_ENUM(UnitAttackType, kUnitAttackTypes)
TAVRIN_TABLE_ENUM(Rarity, kRarities)
TAVRIN_TABLE_ENUM(StatType, kStatTypes)
TAVRIN_TABLE_ENUM(UnlockType, kUnlockTypes)
TAVRIN_TABLE_ENUM(EquipmentType, kEquipmentTypes)
TAVRIN_TABLE_ENUM(PriceType, kPriceTypes)
TAVRIN_TABLE_ENUM(DMGType, kDMGTypes)

#undef TAVRIN_TABLE_ENUM

}  // namespace Tavrin::Data
