/*
 * Goes through the loaded tables and gathers one line of text for each broken rule, without
 * throwing or changing a table. CheckTables owns the list and passes it by reference through the
 * helpers, so the lines come out in the order of its calls. Each line begins with its table's path
 * and a colon; TablesRepository::Load compares that prefix to drop findings about tables it has
 * already refused, so new messages must keep it.
 */
#include "game/data/tables/TableChecks.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

// The rules the lookups take for granted; breaking one is an authoring error
// that would otherwise surface as a failed lookup in the middle of play.
namespace Tavrin::Data {
namespace {

using Problems = std::vector<std::string>;

// Row i must hold level i + 1, which makes the number of rows equal to the highest level.
// UnitDataDetail::IsMaxLevel counts on this: with 5 rows, level 5 is the last.
void CheckLevelRows(const UnitLevelData& table, std::string_view where, Problems& problems) {
  if (table.levels.empty()) {
    problems.push_back(fmt::format("{0}: has no level rows", where));
    return;
  }
  for (std::size_t i = 0; i < table.levels.size(); ++i) {
    const auto expected = static_cast<std::int32_t>(i + 1);
    if (table.levels[i].level != expected) {
      problems.push_back(
          fmt::format("{0}: row {1} is level {2}, levels must run 1, 2, 3, ...", where, i + 1, table.levels[i].level));
      // One missing row puts the later ones out of step too, so only the first mismatch is
      // reported: levels 1, 2, 4, 5 give a single line, for row 3.
      return;
    }
  }
}

// HeroBaseData::GetData returns the first hero with a given id, so a second hero under the same id
// could not be reached through it. The skill list must not be empty because battle casts index 0.
void CheckHeroes(const HeroBaseData& heroes, Problems& problems) {
  std::set<std::int32_t> ids;
  for (const UnitDataDetail& hero : heroes.items) {
    const std::string where = fmt::format("Data/Heroes: hero {0}", hero.data.id);
    // insert().second is false when the set already holds the id, so the first use passes and each
    // later one is reported.
    if (!ids.insert(hero.data.id).second) problems.push_back(where + ": the id is used twice");
    CheckLevelRows(hero.LevelData, where, problems);
    if (hero.Skills.empty()) problems.push_back(where + ": has no skill");
  }
  if (heroes.items.empty()) problems.push_back("Data/Heroes: has no hero");
}

void CheckEnemies(const EnemyBaseData& enemies, Problems& problems) {
  std::set<std::int32_t> ids;
  for (const UnitBaseInfo& kind : enemies.items) {
    const std::string where = fmt::format("Data/Enemies: enemy {0}", kind.id);
    if (!ids.insert(kind.id).second) problems.push_back(where + ": the id is used twice");
    if (kind.hp <= 0) problems.push_back(where + ": hp must be above 0");
    // MIX is not held to this rule, because it attacks in melee and needs no projectile.
    if (kind.atkType == UnitAttackType::RANGE && kind.projectile.empty())
      problems.push_back(where + ": a ranged enemy needs a projectile");
  }
  if (enemies.items.empty()) problems.push_back("Data/Enemies: has no enemy");
}

// Walks the rarities by number, which works because their values run from 0 to 5 without a gap. On
// the way it picks up the highest maxLevel, which the scroll costs must then cover.
void CheckEquipment(const EquipmentData& equipment, Problems& problems) {
  std::int32_t highest = 0;
  for (std::int32_t r = 0; r <= static_cast<std::int32_t>(Rarity::LEGENDARY); ++r) {
    const auto rarity = static_cast<Rarity>(r);
    if (const RarityStat* row = equipment.baseStat.Find(rarity))
      highest = std::max(highest, row->maxLevel);
    else
      problems.push_back(fmt::format("Data/Equipment: no stat row for {0}", RarityName(rarity)));
  }
  // If the highest maxLevel is 30, at least 30 entries are needed; extra ones are accepted. With
  // no stat row at all, highest stays 0 and this test passes, leaving just the missing rows
  // reported.
  if (static_cast<std::int32_t>(equipment.scrollCosts.size()) < highest)
    problems.push_back(fmt::format("Data/Equipment: scrollCosts has {0} entries but items reach level {1}",
                                   equipment.scrollCosts.size(), highest));
  std::set<std::int32_t> ids;
  for (const EquipmentItem& item : equipment.items)
    if (!ids.insert(item.id).second)
      problems.push_back(fmt::format("Data/Equipment: item id {0} is used twice", item.id));
  if (equipment.items.empty()) problems.push_back("Data/Equipment: has no item");
}

// Checks the numbering first, then that each level needs some experience and that the levels join
// up without a gap or overlap.
void CheckPlayerLevels(const UserEXP& levels, Problems& problems) {
  const auto& rows = levels.dataArray;
  if (rows.empty()) problems.push_back("Data/PlayerLevels: has no level rows");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].level != static_cast<std::int32_t>(i + 1)) {
      problems.push_back(
          fmt::format("Data/PlayerLevels: row {0} is level {1}, levels must run 1, 2, 3, ...", i + 1, rows[i].level));
      // The later messages name a row by its level, so checking stops once the numbering is off.
      return;
    }
    if (rows[i].diffexp <= 0)
      problems.push_back(fmt::format("Data/PlayerLevels: level {0} has diffexp {1}", rows[i].level, rows[i].diffexp));
    // A row must start exactly where the previous one ends. If TotalNextEXP of level 1 is 100,
    // level 2 must have exp 100. The first row has no predecessor, so its start is not checked.
    if (i > 0 && rows[i].exp != rows[i - 1].TotalNextEXP())
      problems.push_back(fmt::format("Data/PlayerLevels: level {0} starts at {1}, not at {2}", rows[i].level,
                                     rows[i].exp, rows[i - 1].TotalNextEXP()));
  }
}

// Whole floats of this size add up without rounding, so the sum can be compared with 100 exactly.
// Shares of 33.5 and 66.5 also reach 100, but each is reported as not whole. An empty list sums to
// 0 and is reported too.
void CheckChestDrop(const ChestDropData& drops, std::string_view where, Problems& problems) {
  float sum = 0;
  for (const ChestDrop& drop : drops.dropData) {
    if (drop.percent != std::floor(drop.percent))
      problems.push_back(
          fmt::format("{0}: {1} has {2} %, shares must be whole", where, RarityName(drop.rarity), drop.percent));
    sum += drop.percent;
  }
  // Each chest bag holds the numbers 1 to 100, so whole shares adding up to 100 give exact counts.
  if (sum != 100) problems.push_back(fmt::format("{0}: shares add up to {1}, not 100", where, sum));
}

// The caller owns the set of ids, so uniqueness holds across each offer checked with the same set.
// An empty sId never enters it, so two offers without one are not also reported as duplicates.
void CheckOffer(const ShopItem& offer, std::string_view where, std::set<std::string>& ids, Problems& problems) {
  const std::string at = fmt::format("{0}: offer \"{1}\"", where, offer.sId);
  if (offer.sId.empty())
    problems.push_back(fmt::format("{0}: an offer has no sId", where));
  else if (!ids.insert(offer.sId).second)
    problems.push_back(at + ": the sId is used twice");
  if (offer.rewards.empty()) problems.push_back(at + ": gives nothing");
  if (offer.prices.empty()) problems.push_back(at + ": has no price");
}

// One set serves chests, coin packs and the free offer, because sId is the save key: two offers
// sharing it would share one claim time.
void CheckShop(const ShopData& shop, const ShopItem& freeCoins, Problems& problems) {
  std::set<std::string> ids;
  for (const ShopItem& chest : shop.chests) {
    CheckOffer(chest, "Data/Shop", ids, problems);
    // front() is undefined on an empty list, so emptiness is tested first; CheckOffer has already
    // reported that case.
    if (!chest.rewards.empty() && chest.rewards.front().type != RewardType::GOLDEN_CHEST &&
        chest.rewards.front().type != RewardType::EPIC_CHEST)
      problems.push_back(fmt::format("Data/Shop: chest \"{0}\" does not give a golden or epic chest", chest.sId));
  }
  for (const ShopItem& pack : shop.coins) {
    CheckOffer(pack, "Data/Shop", ids, problems);
    if (!pack.rewards.empty() && pack.rewards.front().type != RewardType::COIN)
      problems.push_back(fmt::format("Data/Shop: coin pack \"{0}\" does not give coins first", pack.sId));
  }
  CheckOffer(freeCoins, "Data/ShopFreeCoins", ids, problems);
  if (!freeCoins.rewards.empty() && freeCoins.rewards.front().type != RewardType::COIN)
    problems.push_back("Data/ShopFreeCoins: does not give coins first");
  // Just the first price is looked at, so further prices of other types may follow the advert.
  if (!freeCoins.prices.empty() && freeCoins.prices.front().type != PriceType::REWARD_ADS)
    problems.push_back("Data/ShopFreeCoins: its first price is not an advert");
}

// Messages count days from 1, so index 0 is day 1.
void CheckCalendar(const DailyRewardsData& calendar, Problems& problems) {
  if (calendar.rewards.empty()) problems.push_back("Data/DailyRewards: has no day");
  for (std::size_t i = 0; i < calendar.rewards.size(); ++i) {
    const CalendarReward& day = calendar.rewards[i];
    if (!CalendarRewardType(day.unit))
      problems.push_back(fmt::format("Data/DailyRewards: day {0}: the unit \"{1}\" grants nothing", i + 1, day.unit));
    if (day.reward <= 0)
      problems.push_back(fmt::format("Data/DailyRewards: day {0}: the amount must be above 0", i + 1));
  }
}

// The amounts are checked even when the number of prizes is wrong. Prizes are numbered from 0
// here, unlike the calendar's days.
void CheckWheel(const FortuneWheelData& wheel, Problems& problems) {
  if (wheel.rewards.size() != FortuneWheelData::SECTORS)
    problems.push_back(fmt::format("Data/FortuneWheel: has {0} prizes, the wheel has {1} sectors", wheel.rewards.size(),
                                   FortuneWheelData::SECTORS));
  for (std::size_t i = 0; i < wheel.rewards.size(); ++i)
    if (wheel.rewards[i].value <= 0)
      problems.push_back(fmt::format("Data/FortuneWheel: prize {0}: the amount must be above 0", i));
}

}  // namespace

// The wall and the daily gifts have a single rule each, checked in place. The two chest tables
// share one helper, told apart by the path passed to it.
std::vector<std::string> CheckTables(const GameTables& tables) {
  Problems problems;
  CheckHeroes(tables.heroes, problems);
  if (tables.wall.hp <= 0) problems.push_back("Data/Wall: hp must be above 0");
  CheckLevelRows(tables.bow.LevelData, "Data/Bow", problems);
  CheckEnemies(tables.enemies, problems);
  CheckEquipment(tables.equipment, problems);
  CheckPlayerLevels(tables.playerLevels, problems);
  CheckShop(tables.shop, tables.freeCoins, problems);
  CheckChestDrop(tables.goldenChestDrop, "Data/GoldenChestDrop", problems);
  CheckChestDrop(tables.epicChestDrop, "Data/EpicChestDrop", problems);
  if (tables.dailyGifts.items.empty()) problems.push_back("Data/DailyGifts: has no day");
  CheckCalendar(tables.dailyRewards, problems);
  CheckWheel(tables.fortuneWheel, problems);
  return problems;
}

}  // namespace Tavrin::Data
