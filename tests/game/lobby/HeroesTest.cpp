/*
 * Tries the upgrade rules as a plain function on hand-made tables, plays the heroes tab through
 * taps and direct calls, and adds up the data sheets to see whether chapter 1 pays for a hero. The
 * two screen tests open the lobby, switch to the tab and run 30 frames before they touch the
 * panel; the sheet test needs just the data the fixture loads. Within a test the steps build on
 * each other: coins, levels and the selected hero carry over, so moving a step changes the later
 * numbers.
 */
#include "engine/storage/SaveStore.h"
#include "game/lobby/heroes/HeroCell.h"
#include "game/lobby/heroes/HeroUpgradeRules.h"
#include "game/lobby/heroes/PanelHeroes.h"
#include "game/lobby/squad/PanelFormation.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/ConfirmPopup.h"
#include "tests/game/lobby/LobbyFixture.h"

using namespace lobbytest;
using Tavrin::Game::TabType;
using Tavrin::UI::Lobby::CheckHeroUpgrade;
using Tavrin::UI::Lobby::HeroUpgradeResult;
using Tavrin::UI::Lobby::PanelHeroes;
namespace Data = Tavrin::Data;

namespace {

/// A hero of three levels; level 2 costs 70 coins and 5 gems, level 3 90 coins.
Data::UnitDataDetail ThreeLevelHero() {
  Data::UnitDataDetail hero;
  hero.data.id = 9;
  // The first entry names std::tuple so that the list's element type can be deduced. A row's cost
  // is the price of reaching that level, not of leaving it.
  for (auto [level, coins, gems] : {std::tuple{1, 0, 0}, {2, 70, 5}, {3, 90, 0}}) {
    Data::UnitLevel row;
    row.level = level;
    row.coinCost = coins;
    row.gemCost = gems;
    hero.LevelData.levels.push_back(row);
  }
  return hero;
}

/// The text of the confirmation popup, when one is showing.
std::string ShownConfirmation() {
  Tavrin::UI::ConfirmPopup* popup = Tavrin::UI::UIManager::Instance()->_confirmPopup.Get();
  // No popup and a hidden popup both give an empty string, so a comparison with the expected text
  // fails instead of reading through a null pointer.
  if (!popup || !popup->gameObject().activeInHierarchy()) return {};
  return popup->_txtInfo->text;
}

}  // namespace

TEST(HeroUpgradeRules, AreTestedInOrder) {
  const Data::UnitDataDetail hero = ThreeLevelHero();
  Data::UnitDataDetail gap = hero;  // level 2 missing: level 1 is not the top, yet has no next row
  // Rows 1 and 3 remain. The top is still 3, so a hero at level 1 passes the top check and fails
  // at the lookup of row 2.
  gap.LevelData.levels.erase(gap.LevelData.levels.begin() + 1);
  struct Case {
    const char* what;
    const Data::UnitDataDetail* table;
    std::optional<int> owned;  // the hero's level, none when not owned
    int playerLevel, gems, coins;
    HeroUpgradeResult expected;
  };
  // Several rows break two rules at once to pin down which is tested first: level 3 with player
  // level 3 is at both limits and must give max_level; 4 gems and 0 coins against a price of 5 and
  // 70 must give out_of_gem. The expected costs are gems, then coins, and are left out where the
  // refusal comes before a price is known.
  const std::vector<Case> cases = {
      {"not owned", &hero, std::nullopt, 9, 99, 999, {false, "owned"}},
      {"at the top of its table, also at the player's level", &hero, 3, 3, 99, 999, {false, "max_level"}},
      {"at the player's level", &hero, 2, 2, 99, 999, {false, "limit_by_user_level"}},
      {"no row for the next level", &gap, 1, 9, 99, 999, {false, "fail_data"}},
      {"short of both: gems are asked first", &hero, 1, 9, 4, 0, {false, "out_of_gem", 5, 70}},
      {"short of coins", &hero, 1, 9, 5, 69, {false, "out_of_gold", 5, 70}},
      {"exactly enough", &hero, 1, 9, 5, 70, {true, "success", 5, 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<Data::UserHeroBasic> owned;
    if (c.owned) owned = Data::UserHeroBasic(9, *c.owned);
    EXPECT_EQ(CheckHeroUpgrade(*c.table, owned ? &*owned : nullptr, c.playerLevel, c.gems, c.coins), c.expected);
  }
}

TEST_F(LobbyTest, ANewPlayerRecruitsTheFirstHeroUpgradesItAndSendsItToTheSquad) {
  OpenLobby();
  Lobby().ShowTab(TabType::HEROES);
  app.RunFrames(30);
  PanelHeroes& panel = *PanelHeroes::Instance();
  EXPECT_EQ(panel.GetCurSelectedHero(), nullptr) << "a new player owns no hero, so none is selected";
  EXPECT_FALSE(panel.btnBuy->gameObject().activeSelf());

  TapNamed(panel.gameObject(), "HeroCell_1");
  ASSERT_NE(panel.GetCurSelectedHero(), nullptr);
  EXPECT_EQ(panel.GetCurSelectedHero()->data.id, 1);
  EXPECT_EQ(panel.btnBuy->txtTitle->text, "Buy") << "the first hero is free: no cost line";
  TapOn(*panel.btnBuy);
  ASSERT_TRUE(Data()->userHeroes.HeroExisted(1));
  EXPECT_EQ(Data()->GetCoin(), 100);
  EXPECT_FALSE(panel.btnBuy->gameObject().activeSelf());
  EXPECT_EQ(panel.txtLevelInfo->text, "Lv. 1/1");

  TapOn(*panel.btnUpgrade);
  EXPECT_EQ(ShownConfirmation(), "A hero cannot rise above your player level (Lv. 1)");
  EXPECT_EQ(Data()->GetUserHeroData(1)->level, 1);
  // TapOn hits a screen position, so the popup is confirmed and given 30 frames to go before the
  // button is tapped again.
  Tavrin::UI::UIManager::Instance()->_confirmPopup->OnConfirmClicked();
  app.RunFrames(30);

  // Set by hand rather than through AddEXP, so no level-up reward mixes into the purse: 100 - 70 =
  // 30 coins.
  Data()->userBasicData.curLevel = 2;
  TapOn(*panel.btnUpgrade);
  EXPECT_EQ(Data()->GetUserHeroData(1)->level, 2);
  EXPECT_EQ(Data()->GetCoin(), 30);
  // The store is read as well as the live data, to show that the upgrade saved both the hero and
  // the purse.
  EXPECT_EQ(engine::SaveStore::Shared().GetRecord<Data::UserHeroData>("UserHeroData")->heroes.at(0).level, 2);
  EXPECT_EQ(engine::SaveStore::Shared().GetRecord<Data::UserBasicData>("UserBasicData")->coin, 30);
  EXPECT_EQ(panel.txtLevelInfo->text, "Lv. 2/2");
  EXPECT_EQ(panel.txtLevel->text, "2");

  TapOn(*panel.btnAddToSquad, 60);
  EXPECT_EQ(Tabs().curIndex, static_cast<int>(TabType::FORMATION));
  EXPECT_EQ(Data()->userHeroSlots.slots[0].heroId, 1) << "the first free place takes the hero";
  Lobby().ShowSquadTab(1);  // once more: it is there already
  app.RunFrames(60);
  EXPECT_EQ(ShownConfirmation(), "This hero is already in your squad.");
}

TEST_F(LobbyTest, TheArrowsGoRoundTheHeroesForSale) {
  OpenLobby();
  Lobby().ShowTab(TabType::HEROES);
  app.RunFrames(30);
  PanelHeroes& panel = *PanelHeroes::Instance();
  // The ids expected below depend on this count: back from nothing gives 1, back again wraps to 5,
  // then forward gives 1 and 2.
  ASSERT_EQ(panel.totalHeroes, 5);
  panel.ShowPrevCharacter();
  EXPECT_EQ(panel.GetCurSelectedHero()->data.id, 1) << "with nothing shown the first hero comes first";
  panel.ShowPrevCharacter();
  EXPECT_EQ(panel.GetCurSelectedHero()->data.id, 5);
  panel.ShowNextCharacter();
  EXPECT_EQ(panel.GetCurSelectedHero()->data.id, 1);
  EXPECT_EQ(panel.btnBuy->txtTitle->text, "Buy");
  panel.ShowNextCharacter();
  EXPECT_EQ(panel.btnBuy->txtTitle->text, "Buy\n<sprite name=gold> 1500") << "the second hero's price";
}

// Playing chapter 1 up to its boss must pay for the second hero, even for a player who also keeps
// the first hero at the player level. Coins dropped by enemies are left out: the sheets alone must do.
TEST_F(LobbyTest, ChapterOnePaysForTheSecondHeroBeforeItsBoss) {
  const DataManager& dm = *Data();
  ASSERT_NE(dm.expBaseData, nullptr);
  ASSERT_GE(dm.chapters.size(), 1u);
  const std::vector<Tavrin::GamePlay::ChapterLevel>& levels = dm.chapters.front().levels;
  ASSERT_EQ(levels.size(), 10u);
  std::int64_t coins = dm.GetCoin();
  std::int32_t exp = dm.userBasicData.totalEXP;
  for (std::size_t i = 0; i + 1 < levels.size(); ++i)  // the tenth is the boss
    for (const Data::RewardItem& reward : levels[i].normalRewards) {
      if (reward.type == Data::RewardType::COIN) coins += reward.value;
      if (reward.type == Data::RewardType::EXP) exp += reward.value;
    }
  const std::int32_t playerLevel = dm.expBaseData->GetDataByTotal(exp).level;
  // Level 1 is where a player starts, so its row pays nothing here. A player who reaches level 3
  // collects the rewards of rows 2 and 3.
  for (const Data::UserEXPData& row : dm.expBaseData->dataArray)
    if (row.level > 1 && row.level <= playerLevel)
      for (const Data::RewardItem& reward : dm.expBaseData->GetRewards(row))
        if (reward.type == Data::RewardType::COIN) coins += reward.value;
  const Data::UnitDataDetail& first = *dm.charBaseData->GetData(1);
  // Takes off one hero upgrade for each player level gained, in coins alone. The final balance is
  // what gets compared, so a shortage part of the way through would not show.
  for (int level = 2; level <= playerLevel; ++level) coins -= first.GetLevelData(level).coinCost;
  EXPECT_GE(coins, dm.charBaseData->GetData(2)->GetBuyCost().coin) << "by the boss the player is level " << playerLevel;
}
