/*
 * Checks the shipped tables and translations as data, without running the game. The suite loads
 * both once, and the tests read them through Tables() and terms_. The first test expects the
 * repository to report nothing, and the second breaks copies of the tables to prove that
 * CheckTables would notice. The others hold balance rules, such as growing damage, fair pack
 * prices and strong bosses, and the last one collects the terms the tables and screens use and
 * looks each up in both languages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/localization/Localization.h"
#include "engine/resources/Resources.h"
#include "game/data/tables/TableChecks.h"
#include "game/data/tables/TablesRepository.h"

using namespace Tavrin::Data;

// The tables and terms as they ship, read from the source tree's Resources folder.
class ShippedTables : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the files are read a single time. Load errors
  // are not checked here; the first test reports them.
  static void SetUpTestSuite() {
    // Five steps up from this source file: tables, data, game, tests, then the root of the tree.
    // Moving the file to another depth means changing the number of steps.
    const auto root =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path();
    resources_ = new engine::Resources;
    resources_->SetRoot(root / "Resources");
    repository_ = new TablesRepository;
    repository_->Load(*resources_);
    terms_ = new engine::Localization;
    terms_->LoadFolder(*resources_);
  }
  static void TearDownTestSuite() {
    // Deleted in the reverse order of creation, so the resources go last, after the two objects
    // that were loaded from them.
    delete terms_;
    delete repository_;
    delete resources_;
  }
  // Handed out as const because all tests share one copy; a test that needs other values has to
  // copy the tables first.
  static const GameTables& Tables() { return repository_->tables(); }

  // Plain pointers, set when the suite starts and deleted when it ends, so they are valid only
  // inside its tests.
  static engine::Resources* resources_;
  static TablesRepository* repository_;
  static engine::Localization* terms_;
};

engine::Resources* ShippedTables::resources_ = nullptr;
TablesRepository* ShippedTables::repository_ = nullptr;
engine::Localization* ShippedTables::terms_ = nullptr;

TEST_F(ShippedTables, EveryTableLoadsAndKeepsTheLookupRules) {
  // The message after << is built only when the check fails, and then the list has an entry, so
  // front() is not called on an empty list.
  EXPECT_TRUE(repository_->errors().empty()) << repository_->errors().front();
  // One failure for each problem, so a single run lists everything that is wrong in the tables.
  for (const auto& problem : repository_->problems()) ADD_FAILURE() << problem;
}

TEST_F(ShippedTables, ChecksCatchEachBrokenRule) {
  // Each case pairs a piece of the expected message with the smallest change that should cause it.
  // Erasing index 2 of a hero's levels moves level 4 into the third place, hence "row 3 is level
  // 4"; taking one percent from a chest that adds up to 100 leaves 99. The changes reach into
  // fixed positions, so reordering the shipped tables can require new indexes here.
  const struct {
    const char* problem;
    std::function<void(GameTables&)> breakIt;
  } cases[] = {
      {"Data/Heroes: hero 2: row 3 is level 4",
       [](GameTables& t) { t.heroes.items[1].LevelData.levels.erase(t.heroes.items[1].LevelData.levels.begin() + 2); }},
      {"Data/Heroes: hero 3: has no skill", [](GameTables& t) { t.heroes.items[2].Skills.clear(); }},
      {"Data/Heroes: hero 1: the id is used twice", [](GameTables& t) { t.heroes.items[4].data.id = 1; }},
      {"Data/Bow: has no level rows", [](GameTables& t) { t.bow.LevelData.levels.clear(); }},
      {"Data/Wall: hp must be above 0", [](GameTables& t) { t.wall.hp = 0; }},
      {"Data/Enemies: enemy 2: a ranged enemy needs a projectile",
       [](GameTables& t) { t.enemies.items[1].projectile.clear(); }},
      {"Data/Equipment: no stat row for LEGENDARY", [](GameTables& t) { t.equipment.baseStat.stats.pop_back(); }},
      {"Data/Equipment: scrollCosts has 49 entries but items reach level 50",
       [](GameTables& t) { t.equipment.scrollCosts.pop_back(); }},
      {"Data/PlayerLevels: level 3 starts at", [](GameTables& t) { t.playerLevels.dataArray[2].exp += 1; }},
      {"Data/GoldenChestDrop: shares add up to 99, not 100",
       [](GameTables& t) { t.goldenChestDrop.dropData[0].percent -= 1; }},
      {"Data/EpicChestDrop: EPIC has 34.5 %, shares must be whole",
       [](GameTables& t) {
         // Half a percent moves from one row to the other, so the sum stays the same and only the
         // rule about whole shares is broken.
         t.epicChestDrop.dropData[1].percent -= 0.5f;
         t.epicChestDrop.dropData[0].percent += 0.5f;
       }},
      {"Data/Shop: offer \"coin_pack_small\": the sId is used twice",
       [](GameTables& t) { t.shop.coins[1].sId = "coin_pack_small"; }},
      {"Data/ShopFreeCoins: its first price is not an advert",
       [](GameTables& t) { t.freeCoins.prices.front().type = PriceType::GEM; }},
      {"Data/DailyGifts: has no day", [](GameTables& t) { t.dailyGifts.items.clear(); }},
      {"Data/DailyRewards: day 2: the unit \"Box_1\" grants nothing",
       [](GameTables& t) { t.dailyRewards.rewards[1].unit = "Box_1"; }},
      {"Data/FortuneWheel: has 7 prizes, the wheel has 8 sectors",
       [](GameTables& t) { t.fortuneWheel.rewards.pop_back(); }},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one broken rule from showing up in the next and leaves the
    // shared tables intact.
    GameTables broken = Tables();
    c.breakIt(broken);
    const auto problems = CheckTables(broken);
    // One change may break several rules, so the message may stand anywhere in the list. Matching
    // part of it lets a case stop before figures that depend on the data, as "level 3 starts at"
    // does.
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [&](const std::string& p) { return p.find(c.problem) != std::string::npos; });
    EXPECT_TRUE(found) << "expected \"" << c.problem << "\", got " << (problems.empty() ? "nothing" : problems.front());
  }
}

TEST_F(ShippedTables, HeroesProgressAndCoverTheWeaponKinds) {
  const auto& heroes = Tables().heroes.items;
  ASSERT_EQ(heroes.size(), 5u);
  std::set<WeaponType> kinds;
  int affordable = 0;
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const UnitDataDetail& hero = heroes[i];
    SCOPED_TRACE(hero.data.name);
    // Ids run from 1 in list order, so the hero at index 0 must have id 1.
    EXPECT_EQ(hero.data.id, static_cast<int>(i + 1));
    kinds.insert(hero.data.weaponType);
    EXPECT_GE(hero.LevelData.levels.size(), 30u);
    // Fatal, because the next two checks read Skills[0].
    ASSERT_EQ(hero.Skills.size(), 1u);
    EXPECT_GT(hero.Skills[0].percentDmg, 0);
    EXPECT_GT(hero.Skills[0].cooldown, 0);
    EXPECT_GE(hero.requiredChapter, 1);
    const auto& rows = hero.LevelData.levels;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      EXPECT_GT(rows[r].dmg, rows[r - 1].dmg) << "level " << rows[r].level;
      EXPECT_GE(rows[r].atkRate, rows[r - 1].atkRate) << "level " << rows[r].level;
      // The first row holds the price of recruiting the hero, not of an upgrade, so coin costs are
      // compared from the third row on, against the second.
      if (r >= 2) {
        EXPECT_GT(rows[r].coinCost, rows[r - 1].coinCost) << "level " << rows[r].level;
      }
      // Compares two truth values: a row costs gems exactly when it is an evolution step. The
      // first row is outside the loop, so recruiting may cost gems without being one.
      EXPECT_EQ(rows[r].gemCost > 0, rows[r].evolve) << "evolution steps cost gems, level " << rows[r].level;
    }
    const UpgradeCost price = hero.GetBuyCost();
    if (price.coin <= 100 && price.gem <= 10) ++affordable;  // a new player's purse
  }
  EXPECT_EQ(kinds, (std::set<WeaponType>{WeaponType::BOW, WeaponType::THROW, WeaponType::GUN}));
  // At least one hero must be within reach of the starting coins and gems, or a new player could
  // recruit nobody.
  EXPECT_GE(affordable, 1);
}

TEST_F(ShippedTables, BowGrowsWithEveryPlayerLevel) {
  const auto& rows = Tables().bow.LevelData.levels;
  // A level without a row reads as the first row, so a table that is too short would throw the bow
  // back to its starting damage.
  ASSERT_GE(rows.size(), 50u);
  // GetEvolve counts the evolution rows up to a level, so asking at the top level gives the total
  // for the whole table.
  EXPECT_GE(Tables().bow.GetEvolve(static_cast<int>(rows.size())), 3);
  for (std::size_t r = 1; r < rows.size(); ++r) EXPECT_GT(rows[r].dmg, rows[r - 1].dmg) << "level " << rows[r].level;
  EXPECT_GT(Tables().wall.hp, 0);
  EXPECT_GE(Tables().playerLevels.dataArray.size(), 50u);
}

TEST_F(ShippedTables, EnemiesMixMeleeAndRangedWithBossesAtMultiplesOfTen) {
  std::set<UnitAttackType> attacks;
  // Boss ids are only collected during the loop, because the strongest normal enemy is known once
  // all rows have been seen.
  std::set<int> bosses;
  int normal = 0, strongestNormal = 0;
  for (const UnitBaseInfo& kind : Tables().enemies.items) {
    if (EnemyBaseData::IsBoss(kind.id)) {
      bosses.insert(kind.id);
      continue;
    }
    ++normal;
    strongestNormal = std::max(strongestNormal, kind.hp);
    attacks.insert(kind.atkType);
    // A normal kind with id 11 or 25 is no boss by IsBoss either, and this check is what rejects
    // it.
    EXPECT_LT(kind.id, 10) << "normal kinds sit below the first boss id";
    // Enemy shots start at the enemy and must travel down onto the wall.
    if (kind.atkType == UnitAttackType::RANGE) {
      EXPECT_LT(kind.projectileSpeed, 0) << "enemy " << kind.id;
    }
  }
  EXPECT_GE(normal, 8);
  EXPECT_TRUE(attacks.contains(UnitAttackType::MELEE));
  EXPECT_TRUE(attacks.contains(UnitAttackType::RANGE));
  EXPECT_TRUE(bosses.contains(10) && bosses.contains(20));
  // The id came from the same table, so GetData finds its row. With a strongest normal enemy of
  // 100 hp, a boss needs at least 501.
  for (int id : bosses) EXPECT_GT(Tables().enemies.GetData(id)->hp, 5 * strongestNormal) << "boss " << id;
}

TEST_F(ShippedTables, EquipmentCoversEveryRarityAndWeaponKind) {
  const EquipmentData& equipment = Tables().equipment;
  EXPECT_GE(equipment.items.size(), 12u);
  std::set<WeaponType> kinds;
  for (const EquipmentItem& item : equipment.items) {
    EXPECT_EQ(item.type, EquipmentType::WEAPON);
    kinds.insert(item.weaponType);
  }
  EXPECT_EQ(kinds, (std::set<WeaponType>{WeaponType::BOW, WeaponType::THROW, WeaponType::GUN}));
  int previousTop = 0, previousMaxLevel = 0;
  // Walks the rarities by number from 0, which relies on the enum running without gaps from
  // weakest to strongest. A rarity without a row makes GetRarityStat throw.
  for (int r = 0; r <= static_cast<int>(Rarity::LEGENDARY); ++r) {
    const RarityStat& stat = equipment.GetRarityStat(static_cast<Rarity>(r));
    // Damage at the rarity's own highest level, so a better rarity must win when both are fully
    // upgraded, not merely at the start.
    const int top = stat.getDamage(stat.maxLevel);
    EXPECT_GT(top, previousTop) << RarityName(stat.rarity);
    EXPECT_GT(stat.maxLevel, previousMaxLevel) << RarityName(stat.rarity);
    // A level past the end of the cost list gives -1, so this also proves that the list reaches
    // the highest level of each rarity.
    EXPECT_GT(equipment.GetUpgradeScrollCost(stat.maxLevel), 0) << RarityName(stat.rarity);
    previousTop = top;
    previousMaxLevel = stat.maxLevel;
  }
}

TEST_F(ShippedTables, EveryLevelUpPays) {
  const UserEXP& levels = Tables().playerLevels;
  // Starts at the second row, since nobody levels up into the first one.
  for (std::size_t i = 1; i < levels.dataArray.size(); ++i) {
    const UserEXPData& row = levels.dataArray[i];
    // The rewards of a row include the base rewards common to all levels, so a row with none of
    // its own can still pay.
    EXPECT_FALSE(levels.GetRewards(row).empty()) << "level " << row.level;
    // The experience needed for the next level has to grow with each level.
    EXPECT_GT(row.diffexp, levels.dataArray[i - 1].diffexp) << "level " << row.level;
  }
}

TEST_F(ShippedTables, ShopOffersChestsCoinsAndFreeCoins) {
  const ShopData& shop = Tables().shop;
  const struct {
    RewardType chest;
    PriceType key;
  } chests[] = {{RewardType::GOLDEN_CHEST, PriceType::GOLD_KEY}, {RewardType::EPIC_CHEST, PriceType::EPIC_KEY}};
  for (const auto& c : chests) {
    // Chest offers are recognised by their first reward, so that reward must be the chest itself.
    const auto offer = std::find_if(shop.chests.begin(), shop.chests.end(),
                                    [&](const ShopItem& item) { return item.rewards.front().type == c.chest; });
    ASSERT_NE(offer, shop.chests.end());
    auto priced = [&](PriceType type) {
      return std::find_if(offer->prices.begin(), offer->prices.end(), [&](const Price& p) { return p.type == type; });
    };
    // Fatal, because the next line reads through the iterator, which is end() when the offer has
    // no such price.
    ASSERT_NE(priced(PriceType::REWARD_ADS), offer->prices.end()) << offer->sId;
    EXPECT_GT(priced(PriceType::REWARD_ADS)->hourToReset, 0) << offer->sId;
    ASSERT_NE(priced(c.key), offer->prices.end()) << offer->sId;
    EXPECT_EQ(priced(c.key)->intValue, 1) << offer->sId;
    // With 20 gems taken off, the price must still be above zero: 21 is the lowest that passes.
    EXPECT_GT(offer->GetGemPriceValue(), 20) << "opening again costs 20 gems less, " << offer->sId;
  }
  ASSERT_GE(shop.coins.size(), 2u);
  for (std::size_t i = 1; i < shop.coins.size(); ++i) {  // bigger packs give more coins per gem
    // The cast keeps the fraction: 250 coins for 100 gems count as 2.5, where whole division would
    // give 2 and hide small differences between packs.
    const auto rate = [&](const ShopItem& pack) { return double(pack.rewards[0].value) / pack.GetGemPriceValue(); };
    EXPECT_GT(rate(shop.coins[i]), rate(shop.coins[i - 1])) << shop.coins[i].sId;
  }
  EXPECT_GT(Tables().freeCoins.rewards.front().value, 0);
  EXPECT_GT(Tables().freeCoins.prices.front().hourToReset, 0);
}

TEST_F(ShippedTables, ChestsAndGifts) {
  for (const ChestDrop& drop : Tables().epicChestDrop.dropData) EXPECT_NE(drop.rarity, Rarity::COMMON);
  const auto& gifts = Tables().dailyGifts.items;
  ASSERT_EQ(gifts.size(), 7u);
  for (std::size_t i = 0; i < gifts.size(); ++i) {
    // The list order is the day order, starting with day 1 at index 0.
    EXPECT_EQ(gifts[i].day, static_cast<int>(i + 1));
    EXPECT_FALSE(gifts[i].rewards.empty());
  }
}

namespace {

// The term keys the screens show, as they quote them.
const char* const SCREEN_TERMS[] = {
    "OK",
    "CANCEL",
    "SHOP",
    "LATER",
    "BUY",
    "UPGRADE",
    "COOLDOWN",
    "DAY",
    "LOGIN",
    "LOADING",
    "SOMETHING_WRONG",
    "SUCCESS_PURCHASE",
    "UNLOCK_FEATURE_CHAPTER",
    "NOTICE_NEWCHAPTER_UNLOCKED",
    "NOTICE_YOU_WILL_GET",
    "NOTICE_YOU_WILL_GET_GOLD",
    "NOTICE_YOU_WILL_GET_GEM",
    "NOTICE_YOU_WILL_GET_TICKET",
    "WARNING_ARE_YOU_SURE",
    "WARNING_COMING_SOON",
    "WARNING_GEM_NOT_ENOUGH",
    "WARNING_GEM_NOT_ENOUGH_GO_SHOP",
    "WARNING_TICKET_NOT_ENOUGH",
    "WARNING_PRODUCT_NOT_AVAILABLE",
    "WARNING_NO_INTERNET",
    "WARNING_LOGIN_FAIL",
    "WARNING_REWARD_ADS_FAIL",
    "WARNING_REWARD_ADS_CANCELED",
    "WARNING_RECRUIT_HERO_FIRST",
    "WARNING_UNLOCK_HERO_PLS",
    "WARNING_COMPLETE_TO_UNLOCK_HERO",
    "WARNING_HERO_IN_SQUAD",
    "WARNING_HERO_SLOTS_FULL",
    "WARNING_UPGRADE_OUT_OF_USER_LEVEL",
    "WARNING_CHOOSE_RIGHT WEAPON",
};

}  // namespace

TEST_F(ShippedTables, EveryTermShownHasBothLanguages) {
  std::set<std::string> used(std::begin(SCREEN_TERMS), std::end(SCREEN_TERMS));
  // Rarity names serve as term keys too, so each needs a translation.
  for (int r = 0; r <= static_cast<int>(Rarity::LEGENDARY); ++r) used.insert(RarityName(static_cast<Rarity>(r)));
  for (const UnitDataDetail& hero : Tables().heroes.items) {
    used.insert(hero.data.name);
    for (const SkillData& skill : hero.Skills) used.insert({skill.name, skill.description});
  }
  for (const EquipmentItem& item : Tables().equipment.items) used.insert({item.name, item.description});
  // Works on a copy so that chests, coin packs and the single free-coins offer can go through one
  // loop.
  std::vector<ShopItem> offers = Tables().shop.chests;
  offers.insert(offers.end(), Tables().shop.coins.begin(), Tables().shop.coins.end());
  offers.push_back(Tables().freeCoins);
  for (const ShopItem& offer : offers) used.insert({offer.itemName, offer.description});

  const auto en = terms_->Keys("en");
  // Covers terms nobody uses as well; the loop below then checks the used ones in each language.
  EXPECT_EQ(terms_->Keys("vi"), en) << "both languages hold the same terms";
  for (const std::string_view code : {"en", "vi"}) {
    // Find and Get answer for the current language, so going on after a failed switch would test
    // the previous one again.
    ASSERT_TRUE(terms_->SetLanguage(code));
    for (const std::string& key : used) {
      EXPECT_NE(terms_->Find(key), nullptr) << code << " lacks " << key;
      // A skill description must keep its "[dmg]" marker in translation, or the text loses the
      // place for the damage.
      if (key.ends_with("_SKILL_DESC")) {
        EXPECT_NE(terms_->Get(key).find("[dmg]"), std::string::npos) << code << " " << key;
      }
    }
  }
  std::vector<std::string> names;
  for (const auto& language : terms_->Languages()) names.push_back(language.name);
  EXPECT_EQ(names, (std::vector<std::string>{"English", "Tiếng Việt"}));
}
