/*
 * Checks weapon damage, upgrade prices, upgrading, new items and item names against the fixture's
 * two-weapon table. Damage and prices are worked out from an item and that table. An upgrade goes
 * through the DataManager, which changes the item, scrolls and coins in memory, and
 * SaveEquipmentUpgrade stores them afterwards. Several checks go by position in the items vector,
 * so the order of the items matters.
 */
#include "engine/localization/Localization.h"
#include "tests/game/data/DataFixture.h"

using namespace datatest;
using Data::EquipmentType;
using Data::Rarity;
using Data::UserEquipmentItem;

namespace {

// A hero of -1 means the item is not worn. The weapon type is ALL even for ids the catalogue lists
// as a bow or a gun.
UserEquipmentItem Item(int id, Rarity rarity, int level, int hero) {
  return {id, rarity, EquipmentType::WEAPON, Data::WeaponType::ALL, level, hero};
}

}  // namespace

TEST_F(DataTest, ItemDamageAndTheHerosBonus) {
  // COMMON: baseStat 10, +4 a level; EPIC: baseStat 40, +4 a level. Catalogue: 7 (baseDmg 20), 8 (baseDmg 0).
  struct Case {
    UserEquipmentItem item;
    int damage;
  };
  // Damage is the catalogue's baseDmg plus the rarity's baseStat plus 4 for each level: 20 + 10 +
  // 3 * 4 = 42 for the first case, 0 + 40 + 2 * 4 = 48 for the third. Level 0 adds nothing.
  const std::vector<Case> cases = {
      {Item(7, Rarity::COMMON, 3, 1), 42},
      {Item(8, Rarity::COMMON, 0, 1), 10},
      {Item(8, Rarity::EPIC, 2, 2), 48},
      {Item(99, Rarity::EPIC, 2, 2), 0},  // not in the catalogue
  };
  for (const Case& c : cases) EXPECT_EQ(c.item.GetDamage(equipment), c.damage) << c.item.id;

  dm->userEquipments.items = {Item(7, Rarity::COMMON, 3, 1), Item(8, Rarity::EPIC, 2, 1),
                              Item(8, Rarity::COMMON, 1, -1)};
  // The two items hero 1 wears add up: 42 + 48.
  EXPECT_EQ(dm->GetHeroEquipmentDamage(1), 90);
  EXPECT_EQ(dm->GetHeroEquipmentDamage(2), 0) << "wears nothing";
  EXPECT_EQ(dm->GetHeroEquipmentDamage(-1), 0) << "an item not worn counts for nobody";
  EXPECT_EQ(dm->userEquipments.GetHeroEquipment(1).size(), 2u);
  // The last argument asks for a worn item (true) or a spare one (false). The COMMON 8 exists only
  // as a spare, so asking for a worn one finds nothing. The pointers lead into the items vector
  // itself, so adding items can invalidate them.
  EXPECT_EQ(dm->userEquipments.GetItem(8, Rarity::COMMON, true), nullptr);
  EXPECT_EQ(dm->userEquipments.GetItem(8, Rarity::COMMON, false), &dm->userEquipments.items[2]);
  EXPECT_EQ(dm->userEquipments.GetItem(8, Rarity::EPIC, true), &dm->userEquipments.items[1]);
}

TEST_F(DataTest, UpgradeCostsFollowTheLevel) {
  struct Case {
    int level;
    int scrolls, coins;
  };
  // Scroll list {0, 2, 4, 6, 8}; coins 100 + 25 * (L - 1).
  for (const Case& c : std::vector<Case>{{1, 2, 100}, {4, 8, 175}, {5, -1, 200}}) {
    // At level 5 the scroll list has run out and the cost is -1, while the coin formula carries on
    // to 100 + 25 * 4 = 200.
    const auto cost = Data::UserEquipmentData::GetUpgradeCost(Item(7, Rarity::COMMON, c.level, -1), equipment);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::pair{cost.scrolls, cost.coins}), (std::pair{c.scrolls, c.coins})) << "level " << c.level;
  }
}

TEST_F(DataTest, UpgradingAnItemPaysAndStopsAtTheTop) {
  struct Case {
    const char* what;
    int level, scrolls, coins;
    bool upgraded;
  };
  // The first case holds exactly the price, so both balances must end at 0. The others miss one
  // condition each and must leave level, scrolls and coins alone, with no part payment.
  const std::vector<Case> cases = {
      {"enough", 1, 2, 100, true},
      {"short of scrolls", 1, 1, 500, false},
      {"short of coins", 1, 9, 99, false},
      {"at the rarity's top level", 5, 99, 9999, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dm->userEquipments.items = {Item(7, Rarity::COMMON, c.level, -1)};
    dm->userBasicData.weaponScroll = c.scrolls;
    dm->userBasicData.coin = c.coins;
    EXPECT_EQ(dm->UpgradeEquipment(dm->userEquipments.items[0]), c.upgraded);
    EXPECT_EQ(dm->userEquipments.items[0].level, c.level + (c.upgraded ? 1 : 0));
    EXPECT_EQ(dm->userBasicData.weaponScroll, c.upgraded ? 0 : c.scrolls);
    EXPECT_EQ(dm->userBasicData.coin, c.upgraded ? 0 : c.coins);
  }
  EXPECT_TRUE(Stored("UserEquipmentData").is_null()) << "the screen saves once its upgrade animation ends";
  // The coins are still the 9999 left by the last case, so only the scrolls need setting for this
  // upgrade.
  dm->userEquipments.items = {Item(7, Rarity::COMMON, 1, -1)};
  dm->userBasicData.weaponScroll = 2;
  ASSERT_TRUE(dm->UpgradeEquipment(dm->userEquipments.items[0]));
  dm->SaveEquipmentUpgrade();
  EXPECT_EQ(Stored("UserEquipmentData")["items"][0]["level"], 2);
  EXPECT_EQ(Stored("UserBasicData")["weaponScroll"], 0);
}

TEST_F(DataTest, NewItemsGoToTheFrontAsLevelOneWeaponsNotWorn) {
  Data::UserEquipmentData& inventory = dm->userEquipments;
  // Asked for as a RING but kept as a WEAPON, with the weapon type taken from the catalogue. The
  // next call puts item 7 in front and moves this one to index 1.
  inventory.AddEquipment(8, EquipmentType::RING, Rarity::EPIC, false, equipment);
  inventory.AddEquipment(7, EquipmentType::WEAPON, Rarity::COMMON, true, equipment);
  EXPECT_EQ(inventory.items[0],
            (UserEquipmentItem{7, Rarity::COMMON, EquipmentType::WEAPON, Data::WeaponType::BOW, 1, -1}));
  EXPECT_EQ(inventory.items[1],
            (UserEquipmentItem{8, Rarity::EPIC, EquipmentType::WEAPON, Data::WeaponType::GUN, 1, -1}));
  EXPECT_EQ(Stored("UserEquipmentData")["items"].size(), 2u);

  // Either weapon may be drawn, so the item is compared with the catalogue entry returned beside
  // it. RARE has no stat row in the table, and the draw works without one.
  const auto [item, entry] =
      inventory.GetRandomEquipment(EquipmentType::WEAPON, Rarity::RARE, {.addToUser = true}, equipment);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(item.id, entry->id);
  EXPECT_EQ(item.etype, Data::WeaponType::ALL) << "random items keep ALL";
  EXPECT_EQ(inventory.items.front(), item);
  // The catalogue has no armor to draw from. The throw comes before anything is added, so the
  // count below stays at 3.
  EXPECT_THROW(inventory.GetRandomEquipment(EquipmentType::ARMOR, Rarity::RARE, {.addToUser = true}, equipment),
               std::out_of_range);
  EXPECT_EQ(inventory.items.size(), 3u);
}

TEST_F(DataTest, TheRarityWordStandsWhereTheLanguagePutsIt) {
  engine::Localization& terms = engine::Localization::Shared();
  Data::RarityStat great;
  great.rarity = Rarity::GREAT;
  const struct {
    const char* language;
    const char* shown;
  } cases[] = {{"en", "Great Throwing Knives"}, {"vi", "Dao Phi Tốt"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(terms.SetLanguage(c.language));
    EXPECT_EQ(great.ItemName(terms.Get("WEAPON_5_NAME")), c.shown) << c.language;
  }
  // The language is shared by the process, so English is put back for the tests that follow.
  terms.SetLanguage("en");
}
