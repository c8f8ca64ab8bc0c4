/*
 * Pins the formulas and lookups of the table types on small tables made by hand, so the expected
 * numbers can be worked out on paper and do not move when the shipped data is rebalanced. Most
 * cases sit on an edge: the top level, the level above it, an unknown id or an empty table. The
 * answers to a missing row differ by method and callers depend on the difference: some return
 * null, some throw, and others give a fallback or an empty row.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/localization/Localization.h"
#include "engine/util/Random.h"
#include "game/data/tables/ChestDropData.h"
#include "game/data/tables/EquipmentData.h"
#include "game/data/tables/HeroBaseData.h"
#include "game/data/tables/ShopData.h"
#include "game/data/tables/UnitBaseInfo.h"
#include "game/data/tables/UserEXP.h"

using namespace Tavrin::Data;

namespace {

// The critical values are the same in every row, so tests vary only level, damage, costs and the
// evolution flag.
UnitLevel Row(int level, int dmg = 10, int coin = 0, int gem = 0, bool evolve = false) {
  UnitLevel row;
  row.level = level;
  row.dmg = dmg;
  row.critRate = 5;
  row.critDmg = 1.5f;
  row.coinCost = coin;
  row.gemCost = gem;
  row.evolve = evolve;
  return row;
}

// Four levels whose costs name their level: level L costs 100 L coins and L gems.
UnitLevelData FourLevels() {
  UnitLevelData table;
  for (int level = 1; level <= 4; ++level) table.levels.push_back(Row(level, 10 * level, 100 * level, level));
  return table;
}

}  // namespace

TEST(UnitLevelData, NextLevelCostStopsOneRowBeforeTheTop) {
  // The cost is that of the row after the current level, so level 0 pays for row 1, 100 coins and
  // 1 gem. Levels outside the range read 100000 of each.
  const UnitLevelData table = FourLevels();
  const struct {
    int curLevel;
    UpgradeCost expected;
  } cases[] = {
      {-1, {100000, 100000}}, {0, {100, 1}},         {1, {200, 2}},
      {2, {300, 3}},          {3, {100000, 100000}},  // the second-to-last level already reads the unaffordable price
      {4, {100000, 100000}},
  };
  for (const auto& c : cases) EXPECT_EQ(table.GetNextLevelCost(c.curLevel), c.expected) << "level " << c.curLevel;
  ASSERT_NE(table.GetNextLevel(3), nullptr);
  // Unlike the cost, the row lookup still finds level 4 from level 3 and gives null only at the
  // top.
  EXPECT_EQ(table.GetNextLevel(3)->level, 4);
  EXPECT_EQ(table.GetNextLevel(4), nullptr);
}

TEST(UnitDataDetail, LevelLookupsAndTheMissingRow) {
  UnitDataDetail hero;
  hero.data.id = 7;
  hero.LevelData = FourLevels();
  hero.Skills.push_back(SkillData{.name = "S", .percentDmg = 1.5f});

  // Looked up by level, not by position: level 3 has damage 30, while index 3 would give 40.
  EXPECT_EQ(hero.GetLevelData(3).dmg, 30);
  EXPECT_THROW(hero.GetLevelData(5), std::out_of_range);
  EXPECT_THROW(hero.GetLevelData(0), std::out_of_range);
  EXPECT_FALSE(hero.IsMaxLevel(3));
  EXPECT_TRUE(hero.IsMaxLevel(4));
  // Buying a hero costs what its first level row says.
  EXPECT_EQ(hero.GetBuyCost(), (UpgradeCost{100, 1}));
  EXPECT_EQ(hero.GetSkillData(0).name, "S");
  EXPECT_THROW(hero.GetSkillData(1), std::out_of_range);

  HeroBaseData table;
  // The table holds its own copy of the hero, so the asset name is set on that copy.
  table.items = {hero};
  table.items[0].data.animAsset = "Heroes/Hero07";
  ASSERT_NE(table.GetData(7), nullptr);
  EXPECT_EQ(table.GetData(8), nullptr);
  ASSERT_NE(table.GetSkeletonAsset(7), nullptr);
  EXPECT_EQ(*table.GetSkeletonAsset(7), "Heroes/Hero07");
  EXPECT_EQ(table.GetSkeletonAsset(8), nullptr);
}

TEST(UnitDataDetail, AttackWithEquipmentAndSkillDamageTruncate) {
  // Items of 12 and 30 on a level row of 100: attack 142, a 150 % skill 213.
  const UnitLevel row = Row(1, 100);
  const DamageInfo attack = row.GetDmgInfo(12 + 30);
  EXPECT_EQ(attack.dmg, 142);
  EXPECT_FLOAT_EQ(attack.critRate, 5);
  EXPECT_FLOAT_EQ(attack.critScale, 1.5f);
  UnitData unit;
  unit.dmg = attack.dmg;
  EXPECT_EQ(unit.GetSkillDmgInfo(SkillData{.percentDmg = 1.5f}).dmg, 213);
  unit.dmg = 41;
  // 41 times 1.5 is 61.5, and the half is dropped, not rounded up.
  EXPECT_EQ(unit.GetSkillDmgInfo(SkillData{.percentDmg = 1.5f}).dmg, 61);
}

TEST(UnitBaseInfo, BowRowFallsBackToTheFirstAndCountsEvolveRows) {
  UnitBaseInfo bow;
  for (int level = 1; level <= 12; ++level)
    bow.LevelData.levels.push_back(Row(level, level, 0, 0, level == 5 || level == 10));
  EXPECT_EQ(bow.GetLevelData(7).dmg, 7);
  // The bow has no row for level 40, so it reads the first one, where a hero would throw.
  EXPECT_EQ(bow.GetLevelData(40).level, 1);
  // Evolution rows stand at levels 5 and 10. Level 9 has passed one of them, and level 60 has
  // passed both although it has no row itself.
  const struct { int level, evolve; } cases[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {60, 2}};
  for (const auto& c : cases) EXPECT_EQ(bow.GetEvolve(c.level), c.evolve) << "level " << c.level;
  // With no rows at all there is no first one to fall back to.
  EXPECT_THROW(UnitBaseInfo{}.GetLevelData(1), std::out_of_range);
}

TEST(UnitBaseInfo, WallAndEnemyScaling) {
  UnitBaseInfo unit;
  unit.hp = 100;
  unit.dmg = 15;
  EXPECT_EQ(unit.GetWallMaxHp(4), 200);
  // Results are cut to whole numbers: 15 times 2.5 is 37.5 and gives 37, and 15 times 0.33 is 4.95
  // and gives 4. A scale of zero or below leaves the values as they are, so an unset scale does
  // not produce an enemy without hp.
  const struct {
    float scale;
    int hp, dmg;
  } cases[] = {{2.5f, 250, 37}, {0, 100, 15}, {-3, 100, 15}, {0.33f, 33, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(unit.GetScaledHp(c.scale), c.hp) << c.scale;
    EXPECT_EQ(unit.GetScaledDmg(c.scale), c.dmg) << c.scale;
  }
  EXPECT_TRUE(EnemyBaseData::IsBoss(20));
  // Zero is a multiple of ten as well, but does not count as a boss.
  EXPECT_FALSE(EnemyBaseData::IsBoss(0));
  EXPECT_FALSE(EnemyBaseData::IsBoss(25));
}

TEST(UnitUpgrade, NextLevelCostInSinglePrecision) {
  // The increase is a percentage of the base for each level: 200 with 10 % over 3 levels is 260,
  // and 99 with 12.5 % over 3 levels is 136.125, cut to 136. The last case lands right on 1007,
  // where a different order or precision of the arithmetic can fall just below and give 1006.
  const struct {
    int base;
    float perLevel;
    int level, expected;
  } cases[] = {{200, 10, 3, 260}, {200, 10, 0, 200}, {99, 12.5f, 3, 136}, {1000, 0.1f, 7, 1007}};
  for (const auto& c : cases) {
    UnitUpgrade upgrade;
    upgrade.baseUpgradeCost = c.base;
    upgrade.upgradeCostPerLevel = c.perLevel;
    EXPECT_EQ(upgrade.GetNextLevelCost(c.level), c.expected) << c.base << " " << c.perLevel << " " << c.level;
  }
}

TEST(RarityStat, CostAndDamageAndName) {
  RarityStat stat{
      .rarity = Rarity::EPIC, .baseStat = 10, .bonusStatPerLevel = 4, .baseCost = 500, .bonusCostPerLevel = 75};
  EXPECT_EQ(stat.GetUpgradeGoldCost(1), 500);
  // The base cost already covers level 1, so level 4 adds three steps. Damage counts from level 0
  // instead: level 3 adds three steps of 4 to 10.
  EXPECT_EQ(stat.GetUpgradeGoldCost(4), 500 + 3 * 75);
  EXPECT_EQ(stat.getDamage(0), 10);
  EXPECT_EQ(stat.getDamage(3), 22);

  auto& localization = engine::Localization::Shared();
  // GetName takes its text from the shared localization, so the term has to be loaded and the
  // language chosen first.
  ASSERT_TRUE(localization.LoadLanguage("en", R"({"name": "English", "terms": {"EPIC": "Epic"}})"));
  localization.SetLanguage("en");
  EXPECT_EQ(stat.GetName(), "Epic");
  // A number outside the enum, as a damaged save could hold, gets a readable name instead of
  // failing.
  stat.rarity = static_cast<Rarity>(9);
  EXPECT_EQ(stat.GetName(), "Unknown");
}

namespace {

// The equipment lookups accept this type although it is defined only here, so they depend on these
// three members and not on one particular inventory class.
struct OwnedItem {  // the shape of the player's inventory entries
  int id = 0;
  Rarity rarity = Rarity::COMMON;
  int level = 1;
};

// Holds just two rarities and one item, so EPIC and LEGENDARY serve as rarities without a row and
// id 6 as an unknown item.
EquipmentData SmallCatalogue() {
  EquipmentData table;
  table.baseStat.stats = {RarityStat{.rarity = Rarity::COMMON, .maxLevel = 10, .baseStat = 10, .bonusStatPerLevel = 4},
                          RarityStat{.rarity = Rarity::RARE, .maxLevel = 20, .baseStat = 30, .bonusStatPerLevel = 6}};
  table.items = {EquipmentItem{.id = 5, .icon = "weapon_5", .weaponType = WeaponType::GUN, .baseDmg = 20}};
  table.scrollCosts = {0, 1, 2, 3, 4};
  return table;
}

}  // namespace

TEST(EquipmentData, ItemDamageAndLookups) {
  const EquipmentData table = SmallCatalogue();
  // Rarity base 10, three levels of 4 and the item's own 20 make 42.
  EXPECT_EQ(table.getDamage(5, Rarity::COMMON, 3), 42);
  EXPECT_EQ(table.getDamage(OwnedItem{5, Rarity::RARE, 2}), 30 + 12 + 20);
  // An unknown item does no damage, even though its rarity has a row.
  EXPECT_EQ(table.getDamage(6, Rarity::COMMON, 3), 0);
  EXPECT_THROW(table.getDamage(5, Rarity::EPIC, 1), std::out_of_range);  // a rarity without a row

  EXPECT_EQ(table.GetWeaponType(5), WeaponType::GUN);
  EXPECT_EQ(table.GetWeaponType(6), WeaponType::ALL);
  EXPECT_EQ(*table.GetBaseItemImage(5), "weapon_5");
  EXPECT_EQ(table.GetBaseItemImage(6), nullptr);
  EXPECT_EQ(table.getMaxLevel(Rarity::RARE), 20);
  EXPECT_EQ(table.getMaxLevel(Rarity::LEGENDARY), 0);
  EXPECT_EQ(table.GetRarityStat(Rarity::RARE).baseStat, 30);
  EXPECT_THROW(table.GetRarityStat(Rarity::EPIC), std::out_of_range);

  // Both parts are pointers, so the item is checked for null before it is read.
  const auto [entry, stat] = table.GetBaseItemStat(OwnedItem{5, Rarity::RARE, 1});
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->baseDmg, 20);
  EXPECT_EQ(stat->maxLevel, 20);
  EXPECT_EQ(table.GetBaseStat(OwnedItem{5, Rarity::EPIC, 1}).maxLevel, 0);  // no row: the all-zero row
  EXPECT_EQ(EquipmentData{}.GetBaseStat(Rarity::COMMON).baseStat, 0);       // no catalogue: the all-zero row too
}

TEST(EquipmentData, ScrollCostsCoverTheirListOnly) {
  const EquipmentData table = SmallCatalogue();
  // The cost for a level stands one place before it in the list: level 5 reads index 4. Levels 0
  // and 6 fall outside the five entries and give -1, which cannot be confused with the free first
  // level.
  const struct { int level, cost; } cases[] = {{1, 0}, {2, 1}, {5, 4}, {6, -1}, {0, -1}};
  for (const auto& c : cases) EXPECT_EQ(table.GetUpgradeScrollCost(c.level), c.cost) << "level " << c.level;
}

namespace {

// Each row holds the level, the total at which it starts, the amount to the next level and its own
// rewards. The rows must join up: level 2 starts at 10 and needs 20, so level 3 starts at 30.
UserEXP LevelTable() {
  UserEXP table;
  table.baseRewards = {RewardItem::Init("", RewardType::GEM, 5)};
  table.dataArray = {
      {1, 0, 10, {}}, {2, 10, 20, {RewardItem::Init("", RewardType::COIN, 300)}}, {3, 30, 40, {}}, {4, 70, 50, {}}};
  return table;
}

}  // namespace

TEST(UserEXP, RowByTotalAndByLevel) {
  const UserEXP table = LevelTable();
  // The row chosen is the last one whose start has been reached: 29 is still level 2 and 30 is
  // level 3. Totals below zero stay on the first row and huge ones on the last.
  const struct {
    int total, level;
  } cases[] = {{-5, 1}, {0, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {70, 4}, {100000, 4}};
  for (const auto& c : cases) EXPECT_EQ(table.GetDataByTotal(c.total).level, c.level) << "total " << c.total;
  EXPECT_EQ(table.GetDataByLevel(3).exp, 30);
  EXPECT_EQ(table.GetDataByLevel(5).level, 0);  // above the top: an empty row
  EXPECT_EQ(table.GetDataByLevel(3).TotalNextEXP(), 70);
  EXPECT_EQ(table.GetFirstEXP(), 0);
  // An empty table gives a row with level 0 here and does not throw.
  EXPECT_EQ(UserEXP{}.GetDataByTotal(50).level, 0);
  EXPECT_EQ(UserEXP{}.GetFirstEXP(), 0);

  // The base rewards come first, then those of the row: 5 gems, then 300 coins.
  const auto rewards = table.GetRewards(table.GetDataByLevel(2));
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].type, RewardType::GEM);
  EXPECT_EQ(rewards[1].value, 300);
}

TEST(ShopItem, GemPrice) {
  ShopItem both;
  both.prices = {Price{.type = PriceType::REWARD_ADS, .hourToReset = 4}, Price{.type = PriceType::GEM, .intValue = 50}};
  ASSERT_NE(both.GetGemPrice(), nullptr);
  EXPECT_EQ(both.GetGemPriceValue(), 50);
  ShopItem advertOnly;
  advertOnly.prices = {Price{.type = PriceType::REWARD_ADS, .hourToReset = 4}};
  EXPECT_EQ(advertOnly.GetGemPrice(), nullptr);
  // Without a gem price the value is very high, so a comparison with the player's gems does not
  // make the offer look free.
  EXPECT_EQ(advertOnly.GetGemPriceValue(), 10000000);
  EXPECT_EQ(advertOnly.GetSaveKey(), "");
}

TEST(ChestDropData, DrawWalksTheRunningSum) {
  ChestDropData drops;
  drops.dropData = {{Rarity::COMMON, 60}, {Rarity::RARE, 30}, {Rarity::EPIC, 10}};
  // The running sums are 60, 90 and 100, and the first sum that is not below the draw wins: 60 is
  // still COMMON and 61 is RARE. Draws therefore count from 1 to 100, not from 0.
  const struct {
    int draw;
    Rarity rarity;
  } cases[] = {{1, Rarity::COMMON}, {60, Rarity::COMMON}, {61, Rarity::RARE},
               {90, Rarity::RARE},  {91, Rarity::EPIC},   {100, Rarity::EPIC}};
  for (const auto& c : cases) EXPECT_EQ(drops.GetRarity(c.draw), c.rarity) << "draw " << c.draw;

  ChestDropData shortOfHundred;
  shortOfHundred.dropData = {{Rarity::GREAT, 50}, {Rarity::EPIC, 40}};
  EXPECT_EQ(shortOfHundred.GetRarity(95), Rarity::GREAT);  // nothing reaches 95: the first entry
  // Without entries there is no first one to fall back to.
  EXPECT_THROW(ChestDropData{}.GetRarity(1), std::out_of_range);
}

TEST(DamageInfo, CriticalRollAndDamage) {
  // A fixed seed makes every run roll the same numbers.
  engine::Random random(7);
  // Rates of 100 and above hit every time, and rates of 0 and below not at all. A critical hit
  // does 15 times 1.5, which is 22.5, cut to 22.
  const struct {
    float critRate;
    HitDamage expected;
  } certain[] = {{100, {true, 22}}, {150, {true, 22}}, {0, {false, 15}}, {-5, {false, 15}}};
  for (const auto& c : certain)
    for (int i = 0; i < 50; ++i) EXPECT_EQ(DamageInfo(15, c.critRate, 1.5f).GetDmg(&random), c.expected) << c.critRate;

  int crits = 0;
  for (int i = 0; i < 10000; ++i) crits += UnitData{.critRate = 50}.IsCrit(&random) ? 1 : 0;
  // For 10000 even rolls the standard deviation is 50, so 300 allows six of them and still catches
  // a rate that is off by a few percent.
  EXPECT_NEAR(crits, 5000, 300);
}
