#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/Saveable.h"

namespace Tavrin::Data {

struct UnitDataDetail;

/// One owned hero.
struct UserHeroBasic {
  std::int32_t id = 1;
  std::string date;  // recruit time, local "HH:mm:ss yyyy/MM/dd z"
  std::int32_t level = 1;
  std::int32_t evolve = 1;
  std::int32_t equippedWeaponId = 0;  // kept as stored; equipment ownership lives in UserEquipmentData

  UserHeroBasic();
  explicit UserHeroBasic(std::int32_t heroId);
  UserHeroBasic(std::int32_t heroId, std::int32_t heroLevel);

  /// Level + 1, then saves the live roster. The caller has charged the cost.
  void UpgradeToNextLevel();
  /// Back to hero 1 at level 1, recruited now.
  void StartHero();
};

/// The heroes the player owns, in the order they were acquired.
struct UserHeroData : engine::Saveable<UserHeroData> {
  static constexpr std::string_view SAVE_KEY = "UserHeroData";
  static constexpr engine::StoredRange STORED_RANGES[] = {{"heroes[].level", 1, INT32_MAX}};
  std::vector<UserHeroBasic> heroes;

  /// The roster; with `tutorial`, the tutorial's own roster (heroes 1, 2, 3 at level 30) instead.
  std::vector<UserHeroBasic> GetAllHeroes(bool tutorial) const;
  UserHeroBasic* GetHero(std::int32_t id);
  const UserHeroBasic* GetHero(std::int32_t id) const;
  bool HeroExisted(std::int32_t id) const { return GetHero(id) != nullptr; }
  /// Adds the hero at level 1 unless owned; saves in every case.
  void BuyHero(const UnitDataDetail& hero);
  void AddNewHero(std::int32_t id);
  /// Adds the hero at level 1 unless owned, without saving.
  void Recruit(std::int32_t id);
};

// Fields missing from a stored record keep their defaults.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserHeroBasic, id, date, level, evolve, equippedWeaponId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserHeroData, heroes)

}  // namespace Tavrin::Data
