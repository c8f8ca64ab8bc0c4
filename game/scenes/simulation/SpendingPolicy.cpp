/*
 * Plays the player's turn between levels, turning coins and gems into heroes, upgrades and
 * weapons. Spend visits the shop and then runs the steps in a fixed order, each under its own
 * policy flag. The steps share only the DataManager, so each sees the balance and items the
 * earlier ones left. Choices are greedy, with no saving up for later.
 */
#include "game/scenes/simulation/SpendingPolicy.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/data/DataManager.h"
#include "game/lobby/heroes/HeroUpgradeRules.h"
#include "game/scenes/simulation/FreeOffers.h"

namespace Tavrin::Simulation {
namespace {

using GamePlay::DataManager;

const Data::UserChapter* Furthest(const DataManager& data) {
  const Data::UserChapter* furthest = nullptr;
  for (const Data::UserChapter& c : data.userChapters.items)
    if (!furthest || c.chapter > furthest->chapter) furthest = &c;
  return furthest;
}

// Walks the hero table once, in its order. The balances are read again for each hero, so an early
// purchase can leave too little for a later one. With no chapter on record the player counts as
// being in chapter 1.
int RecruitHeroes(DataManager& data) {
  int recruited = 0;
  const Data::UserChapter* reached = Furthest(data);
  const int chapter = reached ? reached->chapter : 1;
  for (const Data::UnitDataDetail& hero : data.charBaseData->items) {
    if (hero.forceLock || hero.comingSoon || hero.requiredChapter > chapter) continue;
    if (data.userHeroes.HeroExisted(hero.data.id)) continue;
    const Data::UpgradeCost cost = hero.GetBuyCost();
    if (cost.coin > data.GetCoin() || cost.gem > data.GetGem()) continue;
    if (data.BuyHero(hero)) ++recruited;
  }
  return recruited;
}

void FillSquad(DataManager& data) {
  bool changed = false;
  for (const Data::UserHeroBasic& hero : data.userHeroes.GetAllHeroes(false)) {
    if (data.userHeroSlots.IsHeroExistedInSlot(hero.id)) continue;
    Data::HeroSlot* slot = data.userHeroSlots.GetEmptySlot();
    if (!slot) break;
    // SetSlot stands before || so that it runs for every hero; the other way round, the first
    // success would skip the rest.
    changed = data.userHeroSlots.SetSlot(slot->slot, hero.id) || changed;
  }
  if (changed) data.userHeroSlots.Save();
}

// Each round searches again, because an upgrade can change both the hero's next cost and the
// balance. Only the coin cost ranks heroes. A refused UpgradeHero ends the loop, or the same hero
// could be picked for ever.
int UpgradeCheapestHeroes(DataManager& data) {
  int upgrades = 0;
  for (;;) {
    const Data::UnitDataDetail* cheapest = nullptr;
    int cheapestCost = std::numeric_limits<int>::max();
    for (const Data::UnitDataDetail& hero : data.charBaseData->items) {
      const UI::Lobby::HeroUpgradeResult check = UI::Lobby::CheckHeroUpgrade(
          hero, data.GetUserHeroData(hero.data.id), data.userBasicData.curLevel, data.GetGem(), data.GetCoin());
      if (check.success && check.coinCost < cheapestCost) cheapest = &hero, cheapestCost = check.coinCost;
    }
    if (!cheapest) return upgrades;
    Data::UserHeroBasic& owned = *data.GetUserHeroData(cheapest->data.id);
    if (!data.UpgradeHero(owned, *cheapest->GetNextLevel(owned.level))) return upgrades;
    ++upgrades;
  }
}

bool Fits(const Data::UnitDataDetail& hero, const Data::EquipmentItem& weapon) {
  return hero.data.weaponType == Data::WeaponType::ALL || hero.data.weaponType == weapon.weaponType;
}

int EquipBestWeapons(DataManager& data) {
  const Data::EquipmentData& table = *data.equipmentBaseData;
  int equipped = 0;
  for (const Data::HeroSlot& slot : data.userHeroSlots.slots) {
    const Data::UnitDataDetail* hero = slot.IsEmpty() ? nullptr : data.charBaseData->GetData(slot.heroId);
    if (!hero) continue;
    Data::UserEquipmentItem* worn = nullptr;
    Data::UserEquipmentItem* best = nullptr;
    for (Data::UserEquipmentItem& item : data.userEquipments.items) {
      const Data::EquipmentItem* entry = table.GetBaseItem(item);
      if (!entry || !Fits(*hero, *entry)) continue;
      if (item.hero == hero->data.id) worn = &item;
      // A weapon on another hero is out of reach: with 30 damage worn here, 40 free and 60 on
      // another hero, the 40 wins. On equal damage the item found first stays.
      if ((!item.IsWorn() || item.hero == hero->data.id) && (!best || item.GetDamage(table) > best->GetDamage(table)))
        best = &item;
    }
    if (!best || best == worn) continue;
    // Releasing the old weapon lets a hero in a later slot take it in this same pass.
    if (worn) worn->hero = -1;
    best->hero = hero->data.id;
    ++equipped;
  }
  if (equipped) data.userEquipments.Save();
  return equipped;
}

// Raises the strongest worn weapon, ranked afresh each round. When that one is refused the loop
// ends, without trying a weaker one.
int UpgradeBestWornWeapon(DataManager& data) {
  const Data::EquipmentData& table = *data.equipmentBaseData;
  int upgrades = 0;
  for (;;) {
    Data::UserEquipmentItem* best = nullptr;
    for (Data::UserEquipmentItem& item : data.userEquipments.items)
      if (item.IsWorn() && (!best || item.GetDamage(table) > best->GetDamage(table))) best = &item;
    if (!best || !data.UpgradeEquipment(*best)) break;
    ++upgrades;
  }
  if (upgrades) data.SaveEquipmentUpgrade();
  return upgrades;
}

// A missing key leaves the value as it was; one of the wrong type throws, which Load turns into an
// error.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& value) {
  if (j.contains(key)) value = j.at(key).get<T>();
}

}  // namespace

bool SpendingPolicy::Load(const std::filesystem::path& file, SpendingPolicy& out, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = fmt::format("cannot read the policy file {0}", file.string());
    return false;
  }
  try {
    const nlohmann::json j = nlohmann::json::parse(in);
    Read(j, "recruitHeroes", out.recruitHeroes);
    Read(j, "fillSquad", out.fillSquad);
    Read(j, "upgradeHeroes", out.upgradeHeroes);
    Read(j, "equipWeapons", out.equipWeapons);
    Read(j, "upgradeWeapons", out.upgradeWeapons);
    Read(j, "claimFreeCoins", out.claimFreeCoins);
    Read(j, "openChests", out.openChests);
    Read(j, "replayAfterLosses", out.replayAfterLosses);
    Read(j, "tapInterval", out.habits.tapInterval);
    Read(j, "castSkills", out.habits.castSkills);
  } catch (const nlohmann::json::exception& e) {
    error = fmt::format("the policy file {0} does not read: {1}", file.string(), e.what());
    return false;
  }
  return true;
}

// The order matters: new heroes must exist before the squad is filled, weapons go to heroes in
// slots, and only worn weapons are upgraded.
Purchases Spend(GamePlay::DataManager& data, const SpendingPolicy& policy) {
  const int coins = data.GetCoin(), gems = data.GetGem();
  Purchases bought;
  const ShopVisit shop = VisitShop(data, policy);
  bought.freeCoins = shop.freeCoins;
  bought.chestsOpened = shop.chestsOpened;
  if (policy.recruitHeroes) bought.heroesRecruited = RecruitHeroes(data);
  if (policy.fillSquad) FillSquad(data);
  if (policy.upgradeHeroes) bought.heroUpgrades = UpgradeCheapestHeroes(data);
  if (policy.equipWeapons) bought.weaponsEquipped = EquipBestWeapons(data);
  if (policy.upgradeWeapons) bought.weaponUpgrades = UpgradeBestWornWeapon(data);
  // Free coins count as income: starting with 500, taking 100 and ending with 150 means 450 spent.
  bought.coinsSpent = coins + bought.freeCoins - data.GetCoin();
  bought.gemsSpent = gems - data.GetGem();
  return bought;
}

}  // namespace Tavrin::Simulation
