/*
 * Covers how heroes are bought, added to the roster, placed in the four-slot squad and upgraded.
 * Purchases and upgrades go through the data manager, which checks the price, changes wallet and
 * roster, and saves both; the roster and the squad are also driven directly. The fixture records
 * toasts, confirmations and messages, and the shared save store is emptied where a test must know
 * which call wrote a record.
 */
#include "tests/game/data/DataFixture.h"

using namespace datatest;

TEST_F(DataTest, BuyHeroChecksInOrderAndChargesOnlyWhenAllPass) {
  // The expected text carries the popup's two button labels after it, separated by bars.
  const std::string gemShort = "Insufficient <sprite name=gem>. Go shop and get more <sprite name=gem>?|SHOP|LATER";
  const std::string coinShort = "Insufficient <sprite name=gold>. Go shop and get more <sprite name=gold>?|SHOP|LATER";
  struct Case {
    const char* what;
    // Edits a fresh hero priced at 300 coins and 20 gems, so a row states only what differs from a
    // hero that can be bought.
    std::function<void(Data::UnitDataDetail&)> shape;
    int coins, gems, unlockedChapter;
    bool bought;
    std::string shown;  // the toast or confirmation, empty for none
  };
  // Several rows break more than one condition, which pins the order of the checks: level table,
  // coming soon, chapter, gems, coins. The second row, for example, has an unreached chapter and
  // an empty wallet as well, yet only the coming-soon toast may appear.
  const std::vector<Case> cases = {
      // clang-format off
      {"no level table", [](auto& h) { h.LevelData.levels.clear(); h.comingSoon = true; }, 999, 99, 9, false, ""},
      {"coming soon", [](auto& h) { h.comingSoon = true; h.requiredChapter = 5; }, 0, 0, 1, false,
       "UNLOCK_FEATURE_CHAPTER||ERROR"},
      // clang-format on
      {"locked", [](auto& h) { h.forceLock = true; }, 999, 99, 9, false, "UNLOCK_FEATURE_CHAPTER||ERROR"},
      {"chapter not reached, even when rich", [](auto& h) { h.requiredChapter = 3; }, 999, 99, 2, false,
       "You have to complete chapter 3 to buy this hero.|OK"},
      {"short of both: gems are asked first", [](auto&) {}, 0, 0, 3, false, gemShort},
      {"short of coins", [](auto&) {}, 299, 20, 3, false, coinShort},
      {"exactly enough", [](auto&) {}, 300, 20, 3, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data::UnitDataDetail hero = Hero(4, 300, 20);
    c.shape(hero);
    dm->userHeroes.heroes.clear();
    dm->userBasicData.coin = c.coins;
    dm->userBasicData.gem = c.gems;
    dm->userChapters.lastUnlockedChapter = c.unlockedChapter;
    toasts.clear();
    confirms.clear();
    // Without this, records saved by an earlier row would show up in Keys() below.
    engine::SaveStore::Shared().DeleteAll();

    EXPECT_EQ(dm->BuyHero(hero), c.bought);
    std::vector<std::string> shown = toasts;
    // Joining both lists also proves that a refusal shows one message and not a toast and a popup
    // together.
    shown.insert(shown.end(), confirms.begin(), confirms.end());
    EXPECT_EQ(shown, c.shown.empty() ? std::vector<std::string>{} : std::vector{c.shown});
    EXPECT_EQ(dm->userHeroes.HeroExisted(4), c.bought);
    EXPECT_EQ(dm->GetCoin(), c.bought ? 0 : c.coins);
    EXPECT_EQ(dm->GetGem(), c.bought ? 0 : c.gems);
    const std::vector<std::string> saved =
        c.bought ? std::vector<std::string>{"UserBasicData", "UserHeroData"} : std::vector<std::string>{};
    EXPECT_EQ(engine::SaveStore::Shared().Keys(), saved) << "the price and the hero are saved together";
    if (c.bought) {
      EXPECT_EQ(Stored("UserBasicData")["coin"], 0) << "quitting now must not give the price back";
    }
  }
}

TEST_F(DataTest, TheShopButtonOfTheShortPopupOpensTheShop) {
  int shops = 0;
  DataHooks::Get().showShop = [&] { ++shops; };
  dm->userBasicData.gem = 0;
  // The hero costs 5 gems and no coins, so an empty gem purse is the only reason to refuse.
  ASSERT_FALSE(dm->BuyHero(Hero(4, 0, 5)));
  // Stops the test before the indexing below if the popup did not bring two buttons.
  ASSERT_EQ(lastButtons.size(), 2u);
  lastButtons[0].onClick();
  EXPECT_EQ(shops, 1);
  EXPECT_FALSE(lastButtons[1].onClick) << "LATER only closes";
}

TEST_F(DataTest, TheRosterAddsAHeroOnceAndSavesEveryTime) {
  Data::UserHeroData& roster = dm->userHeroes;
  roster.BuyHero(Hero(3, 0, 0));
  roster.Save();
  // With the store emptied here, the record found below can only come from the second BuyHero.
  engine::SaveStore::Shared().DeleteAll();
  roster.BuyHero(Hero(3, 0, 0));
  EXPECT_EQ(roster.heroes.size(), 1u);
  EXPECT_EQ(Stored("UserHeroData")["heroes"].size(), 1u) << "an owned hero is not added but the roster is saved";

  dm->AddHero(5, true);
  EXPECT_EQ(messages.sent.back(), (SentMessage{"UPDATE_HERO", std::nullopt}));
  ASSERT_NE(dm->GetUserHeroData(5), nullptr);
  dm->GetUserHeroData(5)->UpgradeToNextLevel();
  // Hero 5 follows hero 3, hence index 1. The stored level is already 2 although nothing here
  // calls Save after the upgrade.
  EXPECT_EQ(Stored("UserHeroData")["heroes"][1], nlohmann::json::parse(R"({
    "id": 5, "date": "09:30:15 2024/05/01 +7", "level": 2, "evolve": 1, "equippedWeaponId": 0})"));

  const auto tutorial = roster.GetAllHeroes(true);
  ASSERT_EQ(tutorial.size(), 3u);
  // The tutorial list holds heroes 1, 2 and 3 at level 30, whatever the player owns.
  for (int i = 0; i < 3; ++i) EXPECT_EQ((std::pair{tutorial[i].id, tutorial[i].level}), (std::pair{i + 1, 30}));
  EXPECT_EQ(roster.heroes.size(), 2u) << "the tutorial roster leaves the saved one alone";
}

TEST_F(DataTest, SetSlotPutsSwapsAndDropsHeroes) {
  struct Case {
    const char* what;
    std::vector<int> squad;  // heroId by slot 0..3
    int slot, hero;
    bool ok;
    std::vector<int> after;
  };
  // A hero never stands in two slots. In the first row 7 moves from slot 2 to slot 0 and the 5 it
  // displaces goes to slot 2; when the target is empty, the -1 travels back the same way. A hero
  // from outside the squad simply replaces the one there.
  const std::vector<Case> cases = {
      {"a squad hero swaps with the target", {5, -1, 7, -1}, 0, 7, true, {7, -1, 5, -1}},
      {"into an empty place: the old place empties", {-1, -1, 7, -1}, 0, 7, true, {7, -1, -1, -1}},
      {"a new hero drops the one that was there", {5, 6, -1, -1}, 1, 7, true, {5, 7, -1, -1}},
      {"onto its own place", {5, 6, -1, -1}, 1, 6, true, {5, 6, -1, -1}},
      {"no such slot", {5, 6, -1, -1}, 4, 7, false, {5, 6, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SaveStore::Shared().DeleteAll();
    Data::HeroSlotData& squad = dm->userHeroSlots;
    for (int i = 0; i < 4; ++i) squad.slots[static_cast<std::size_t>(i)].heroId = c.squad[static_cast<std::size_t>(i)];
    EXPECT_EQ(squad.SetSlot(c.slot, c.hero), c.ok);
    std::vector<int> after;
    for (const auto& s : squad.slots) after.push_back(s.heroId);
    EXPECT_EQ(after, c.after);
    // Each accepted call saves, even one that leaves the squad as it was; a bad slot index writes
    // nothing.
    EXPECT_EQ(engine::SaveStore::Shared().HasKey("HeroSlotData"), c.ok);
  }
}

TEST_F(DataTest, SquadQueriesAndTheAnalyticsText) {
  Data::HeroSlotData& squad = dm->userHeroSlots;
  EXPECT_TRUE(squad.IsEmptySlot());
  EXPECT_EQ(squad.GetEmptySlot(), &squad.slots[0]);
  dm->userHeroes.heroes = {Data::UserHeroBasic(1, 5), Data::UserHeroBasic(4, 2)};
  squad.slots[0].heroId = 1;
  squad.slots[1].heroId = 4;
  squad.slots[2].heroId = 9;  // in the squad but not owned
  // Each part is slot counted from 1, hero id and level. The level is looked up in the roster, so
  // hero 9, who is not owned, and the empty slot both give a question mark.
  EXPECT_EQ(squad.GetAnalyticEvent(dm->userHeroes), "1_1_5,2_4_2,3_9_?,4_-1_?");
  // IsEmptySlot asks whether the whole squad is empty: it is false here although the last slot is
  // still free.
  EXPECT_FALSE(squad.IsEmptySlot());
  EXPECT_FALSE(squad.IsAllSlotsExisted());
  EXPECT_EQ(squad.GetSlot(4), &squad.slots[1]);
  squad.slots[3].heroId = 2;
  EXPECT_EQ(squad.GetEmptySlot(), nullptr);
  // Filled slots are enough; heroes 9 and 2 are not in the roster.
  EXPECT_TRUE(squad.IsAllSlotsExisted());
  // The tutorial squad ignores the real slots, which hold 1, 4, 9 and 2 at this point.
  const auto tutorial = squad.GetAllSlot(true);
  std::vector<int> ids;
  for (const auto& s : tutorial) ids.push_back(s.heroId);
  EXPECT_EQ(ids, (std::vector{1, 2, 3, -1}));
}

TEST_F(DataTest, UpgradingAHeroPaysAndSavesPriceAndLevelTogether) {
  Data::UnitDataDetail hero = Hero(4, 0, 0);
  // The price sits on the row of the level being reached, so going from level 1 to 2 uses index 1.
  hero.LevelData.levels[1].gemCost = 3;  // level 2 costs 100 coins and 3 gems
  dm->userHeroes.Recruit(4);
  // One coin short with just enough gems, so the coin check alone must refuse.
  dm->userBasicData.coin = 99;
  dm->userBasicData.gem = 3;
  EXPECT_FALSE(dm->UpgradeHero(*dm->GetUserHeroData(4), hero.LevelData.levels[1]));
  EXPECT_EQ(dm->GetUserHeroData(4)->level, 1);
  EXPECT_EQ(dm->GetCoin(), 99);
  EXPECT_TRUE(engine::SaveStore::Shared().Keys().empty()) << "a refused upgrade writes nothing";

  dm->userBasicData.coin = 130;
  ASSERT_TRUE(dm->UpgradeHero(*dm->GetUserHeroData(4), hero.LevelData.levels[1]));
  // The new level and the price, 130 - 100 = 30 coins and 3 - 3 = 0 gems, are read back from the
  // store and not from memory.
  EXPECT_EQ(Stored("UserHeroData")["heroes"][0]["level"], 2);
  EXPECT_EQ(Stored("UserBasicData")["coin"], 30);
  EXPECT_EQ(Stored("UserBasicData")["gem"], 0);
}
