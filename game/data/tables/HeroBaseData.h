#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/tables/DamageInfo.h"
#include "game/data/tables/TableEnums.h"
#include "game/data/tables/TableJson.h"
#include "game/data/tables/UnitLevel.h"

namespace Tavrin::Data {

/// A hero's active skill. `name` and `description` are localisation term keys;
/// the description may hold "[dmg]" where the screens put the skill's damage.
struct SkillData {
  std::string name;
  float percentDmg = 0;  // skill damage as a multiple of the hero's attack damage (1.5 = 150 %)
  std::string description;
  float cooldown = 0;  // seconds
  std::string icon;    // sprite name

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("name", self.name);
    visit("percentDmg", self.percentDmg);
    visit("description", self.description);
    visit("cooldown", self.cooldown);
    visit("icon", self.icon);
  }
};

/// A hero's base record. `name` is a localisation term key.
struct UnitData {
  std::int32_t id = 0;
  std::string name;
  Side side = Side::KINGDOM;
  std::int32_t hp = 0;
  std::int32_t dmg = 0;
  std::int32_t level = 0;
  WeaponType weaponType = WeaponType::ALL;  // the weapons the hero can wear; ALL accepts any
  std::string avatarFull;                   // sprite names
  std::string avatarSmall;
  std::string animAsset;  // the hero's skeletal-animation data
  float atkRange = 0;
  float atkRate = 0;
  float critRate = 0;  // percent
  float critDmgScale = 0;

  bool IsCrit(engine::Random* random = nullptr) const { return RollCritical(critRate, random); }
  DamageInfo GetDmgInfo() const { return DamageInfo(dmg, critRate, critDmgScale); }
  /// dmg = trunc(skill.percentDmg * dmg), with this unit's critical numbers.
  DamageInfo GetSkillDmgInfo(const SkillData& skill) const;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("name", self.name);
    visit("side", self.side);
    visit("hp", self.hp);
    visit("dmg", self.dmg);
    visit("level", self.level);
    visit("weaponType", self.weaponType);
    visit("avatarFull", self.avatarFull);
    visit("avatarSmall", self.avatarSmall);
    visit("animAsset", self.animAsset);
    visit("atkRange", self.atkRange);
    visit("atkRate", self.atkRate);
    visit("critRate", self.critRate);
    visit("critDmgScale", self.critDmgScale);
  }
};

/// One hero of the game: its record, level table and skills, and how it is sold.
struct UnitDataDetail {
  UnitData data;
  UnitLevelData LevelData;
  std::vector<SkillData> Skills;     // index 0 is the skill cast in battle
  std::int32_t requiredChapter = 0;  // must be unlocked before the hero can be bought
  bool forceLock = false;            // shown locked, not for sale
  bool comingSoon = false;           // shown as coming, not for sale
  UnlockType unlockType = UnlockType::UNDEFINED;

  /// The row of `curLevel`. A hero level missing from its table is an authoring
  /// error: throws std::out_of_range.
  const UnitLevel& GetLevelData(std::int32_t curLevel) const;
  bool IsMaxLevel(std::int32_t curLevel) const {
    return curLevel >= static_cast<std::int32_t>(LevelData.levels.size());
  }
  const UnitLevel* GetNextLevel(std::int32_t curLevel) const { return LevelData.GetNextLevel(curLevel); }
  /// A copy of Skills[index]; throws std::out_of_range for an index outside the list.
  SkillData GetSkillData(std::size_t index) const;
  const std::string& GetSkeletonAsset() const { return data.animAsset; }
  /// The price of recruiting: the costs of the first row (zero when the table is empty).
  UpgradeCost GetBuyCost() const;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("data", self.data);
    visit("LevelData", self.LevelData);
    visit("Skills", self.Skills);
    visit("requiredChapter", self.requiredChapter);
    visit("forceLock", self.forceLock);
    visit("comingSoon", self.comingSoon);
    visit("unlockType", self.unlockType);
  }
};

/// The hero table, in the order the heroes panel lists them.
struct HeroBaseData {
  std::vector<UnitDataDetail> items;

  /// The first hero whose data.id is `id`, or nullptr.
  const UnitDataDetail* GetData(std::int32_t id) const;
  /// That hero's animAsset, or nullptr when there is no such hero.
  const std::string* GetSkeletonAsset(std::int32_t id) const;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("items", self.items);
  }
};

}  // namespace Tavrin::Data
