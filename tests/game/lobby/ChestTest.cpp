/*
 * Checks golden and epic chests from the number drawn up to the buttons in the shop. Opening a
 * chest takes the first number of a saved bag of 1 to 100, turns it into a rarity through the
 * shares of a drop table, and stores the weapon, the payment and the rest of the bag. Some tests
 * call this step directly, and others go through the lobby, the shop cell and the chest panel. The
 * save store, the tables and the clock are shared, so tests that pin the clock reset it at the
 * end.
 */
#include <algorithm>
#include <map>
#include <numeric>

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Clock.h"
#include "game/data/tables/TablesRepository.h"
#include "game/lobby/chests/AdvertCooldown.h"
#include "game/lobby/chests/ChestBag.h"
#include "game/lobby/chests/ChestOpening.h"
#include "game/lobby/chests/GoldenChestCell.h"
#include "game/lobby/chests/OpenChestPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/ConfirmPopup.h"
#include "tests/game/lobby/LobbyFixture.h"

using namespace lobbytest;
using namespace std::chrono_literals;
using Tavrin::Game::TabType;
namespace Data = Tavrin::Data;
namespace Lobby = Tavrin::UI::Lobby;
using Data::Rarity;
using Lobby::ChestBag;
using Lobby::ChestPayment;

namespace {

// A missing key and an empty list look the same here; HasKey is used where the difference matters.
std::vector<std::int32_t> StoredBag(std::string_view key) {
  return engine::SaveStore::Shared().GetIntList(key).value_or(std::vector<std::int32_t>{});
}

const Data::GameTables& Tables() { return Data::TablesRepository::Shared().tables(); }
// Returns a reference into the shared tables, so tests that need a different offer change a copy.
const Data::ShopItem& GoldenOffer() { return Tables().shop.chests.at(0); }

}  // namespace

TEST(ChestBag, IsOneShuffleOfOneToAHundredFixedByTheSeed) {
  const std::vector<std::int32_t> bag = ChestBag::NewBag();
  // Sorts a copy, because the order of the bag itself is checked further down. A sorted bag equal
  // to 1 to 100 means that no number is missing or held twice.
  std::vector<std::int32_t> sorted = bag;
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::int32_t> all(100);
  std::iota(all.begin(), all.end(), 1);
  EXPECT_EQ(sorted, all);
  // The order is part of the save: a player's half-used bag must read the same after an update.
  EXPECT_EQ(std::vector<std::int32_t>(bag.begin(), bag.begin() + 5), (std::vector<std::int32_t>{63, 2, 57, 11, 69}));
}

class ChestTest : public LobbyTest {
 protected:
  /// Opens `count` golden chests already paid for; returns how often each rarity came.
  std::map<Rarity, int> OpenGolden(int count) {
    std::map<Rarity, int> seen;
    for (int i = 0; i < count; ++i) {
      // The empty payment charges nothing. ADD_FAILURE records a closed chest without leaving the
      // loop, so the remaining draws still happen.
      const auto draw = Lobby::OpenChest(*Data(), Data::TreasureType::GOLD, Tables().goldenChestDrop, {});
      if (!draw)
        ADD_FAILURE() << "chest " << i << " did not open";
      else
        ++seen[draw->rarity];
    }
    return seen;
  }
  static std::int32_t StoredGems() {
    return engine::SaveStore::Shared().GetRecord<Data::UserBasicData>("UserBasicData")->gem;
  }
  static std::size_t StoredWeapons() {
    return engine::SaveStore::Shared().GetRecord<Data::UserEquipmentData>("UserEquipmentData")->items.size();
  }
  Lobby::OpenChestPanel& Panel() { return *Lobby()._chestPanel; }
  Lobby::GoldenChestCell& Cell(const char* name) {
    return *Find(Lobby().shopTab->gameObject(), name)->GetComponent<Lobby::GoldenChestCell>();
  }
  // Looks at the button's own active flag, not at its parents, so the answer does not depend on
  // the shop tab being visible.
  static bool Shown(const engine::Ref<Tavrin::UI::ButtonPriceLabel>& b) { return b->gameObject().activeSelf(); }
};

TEST_F(ChestTest, AHundredGoldenChestsGiveTheTablesCountsAcrossARestart) {
  // 37 draws here and 63 after the restart use up exactly one bag of 100, so the rarity counts are
  // fixed numbers and not a matter of chance: 60 + 28 + 10 + 2 = 100.
  std::map<Rarity, int> seen = OpenGolden(37);
  const std::vector<std::int32_t> full = ChestBag::NewBag();
  // Numbers are taken from the front, so the saved bag is a new one without its first 37.
  EXPECT_EQ(StoredBag("goldenChestDropKey"), std::vector<std::int32_t>(full.begin() + 37, full.end()));
  engine::SaveStore::CloseShared();  // the game stops; the next start reads the bag back
  Data()->LoadAllUserData();
  // Loading takes further frames, so the draws wait for the flag.
  ASSERT_TRUE(app.RunUntil([] { return Data()->isLoadedData; }, 600));
  // Adds the second part to the first. A restart that reshuffled the bag or forgot its place would
  // change these totals.
  for (auto [rarity, count] : OpenGolden(63)) seen[rarity] += count;
  EXPECT_EQ(seen,
            (std::map<Rarity, int>{{Rarity::COMMON, 60}, {Rarity::GREAT, 28}, {Rarity::RARE, 10}, {Rarity::EPIC, 2}}));
  EXPECT_EQ(StoredWeapons(), 100u);
  EXPECT_TRUE(StoredBag("goldenChestDropKey").empty()) << "refilled only when the next chest needs it";
  // The 101st chest finds the bag empty, starts a new one of 100 and takes one number from it.
  OpenGolden(1);
  EXPECT_EQ(StoredBag("goldenChestDropKey").size(), 99u);
}

TEST_F(ChestTest, ABadStoredBagIsRepairedOrReplacedAndTheChestStillOpens) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> stored;
    std::int32_t drawn;
    std::vector<std::int32_t> left;
    const char* logged;
  };
  // In the cases below, {0, 101, 7, -3, 9} is reduced to {7, 9}, so 7 is drawn and {9} is saved.
  // {500} is reduced to nothing, which leads to a new bag just as an empty one does. A duplicate
  // is logged but not removed: {5, 5, 6} gives 5 and leaves {5, 6}.
  const std::vector<std::int32_t> fresh = ChestBag::NewBag();
  const std::vector<Case> cases = {
      {"empty: a new bag", {}, fresh.front(), {fresh.begin() + 1, fresh.end()}, ""},
      {"numbers outside 1 to 100 are dropped", {0, 101, 7, -3, 9}, 7, {9}, "outside 1 to 100"},
      {"nothing valid left: a new bag", {500}, fresh.front(), {fresh.begin() + 1, fresh.end()}, "outside 1 to 100"},
      {"a number held twice is reported and kept", {5, 5, 6}, 5, {5, 6}, "There are duplicated values!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SaveStore::Shared().SetIntList("epicChestDropKey", c.stored);
    // A new capture for each case, so a message logged by an earlier case cannot satisfy this one.
    engine::LogCapture log;
    const auto draw = Lobby::OpenChest(*Data(), Data::TreasureType::EPIC, Tables().epicChestDrop, {});
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->value, c.drawn);
    EXPECT_EQ(StoredBag("epicChestDropKey"), c.left);
    // Tests the first character, so a case without a log text skips this check.
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
  }
  // A value that is not a list at all is set aside by the store and a new bag begins.
  engine::SaveStore::Shared().SetRecord("epicChestDropKey", std::string("not a list"));
  const auto draw = Lobby::OpenChest(*Data(), Data::TreasureType::EPIC, Tables().epicChestDrop, {});
  ASSERT_TRUE(draw);
  EXPECT_EQ(draw->value, fresh.front());
}

TEST_F(ChestTest, TablesThatCannotGiveAWeaponOrAPlayerWhoCannotPayChangeNothing) {
  Data()->userBasicData.gem = 50;
  const Data::ChestDropData empty;
  Data::ChestDropData short_;  // shares that stop at 10: every draw above gives the first entry's rarity
  short_.dropData = {{Rarity::RARE, 5}, {Rarity::EPIC, 5}};
  // Three refusals in a row: a table without entries, a price of 51 with 50 gems, and a key the
  // player does not hold. The first one offers an affordable payment, so it shows that the table
  // is checked before gems are taken.
  EXPECT_FALSE(Lobby::OpenChest(*Data(), Data::TreasureType::GOLD, empty, ChestPayment::Gems(10)));
  EXPECT_FALSE(Lobby::OpenChest(*Data(), Data::TreasureType::GOLD, Tables().goldenChestDrop, ChestPayment::Gems(51)));
  EXPECT_FALSE(Lobby::OpenChest(*Data(), Data::TreasureType::GOLD, Tables().goldenChestDrop,
                                ChestPayment::Key(Data::TreasureType::GOLD)));
  EXPECT_EQ(Data()->GetGem(), 50);
  EXPECT_EQ(StoredWeapons(), 0u);
  // Not even a bag has been created, so a refused opening uses up no number.
  EXPECT_FALSE(engine::SaveStore::Shared().HasKey("goldenChestDropKey"));

  const auto draw = Lobby::OpenChest(*Data(), Data::TreasureType::GOLD, short_, ChestPayment::Gems(50));
  ASSERT_TRUE(draw);
  // The shares add up from the top of the table: 1 to 5 is RARE, 6 to 10 is EPIC, and anything
  // above falls back to the first entry. A new bag starts with 63, which gives RARE here.
  EXPECT_EQ(draw->rarity, draw->value <= 5 ? Rarity::RARE : draw->value <= 10 ? Rarity::EPIC : Rarity::RARE);
  EXPECT_EQ(StoredGems(), 0);
}

TEST_F(ChestTest, OnlyGoldenAndEpicChestsOpenAndNothingIsCharged) {
  OpenLobby();
  Data()->userBasicData.gem = 500;
  for (Data::RewardType type : {Data::RewardType::EPIC_CHEST_X10, Data::RewardType::COIN}) {
    // A copy of the golden offer with just the reward type replaced, so that the type alone
    // decides whether a chest opens. The gems would cover the payment of 60.
    Data::ShopItem offer = GoldenOffer();
    offer.rewards.front().type = type;
    Lobby().OpenChest(offer, ChestPayment::Gems(60));
    app.RunFrames(5);
    EXPECT_FALSE(Panel().gameObject().activeSelf()) << Data::RewardTypeName(type);
  }
  EXPECT_EQ(Data()->GetGem(), 500);
  EXPECT_EQ(StoredWeapons(), 0u);
}

TEST_F(ChestTest, TheGemButtonOpensTheChestAndStoresPriceWeaponAndBagTogether) {
  // Exactly the price, so the saved count of 0 further down shows that the full amount was taken.
  Data()->userBasicData.gem = 60;
  engine::SaveStore::Shared().SetDateTime("golden_chest", engine::Clock::Now());  // the free opening is used
  OpenLobby();
  Lobby().ShowShop();
  app.RunFrames(30);
  TapNamed(Cell("Chest_golden_chest").gameObject(), "BtnGem");
  ASSERT_TRUE(Panel().gameObject().activeSelf());
  // Gives the opening animation time to reach the open chest and the item card.
  app.RunSeconds(1.5);
  EXPECT_TRUE(Panel()._imgChestOpen->gameObject().activeSelf());
  EXPECT_TRUE(Panel()._itemCard->activeSelf());
  const Data::UserEquipmentItem weapon = Data()->userEquipments.items.front();
  const Data::RarityStat* rarity = Data()->equipmentBaseData->baseStat.Find(weapon.rarity);
  // The name takes its colour from the rarity's row in the equipment table, and its text must
  // begin with the name of that rarity.
  EXPECT_EQ(Panel()._txtItemName->color, rarity->Color);
  EXPECT_EQ(Panel()._txtItemName->text.substr(0, rarity->GetName().size()), rarity->GetName());
  EXPECT_EQ(StoredGems(), 0);
  EXPECT_EQ(StoredWeapons(), 1u);
  EXPECT_EQ(StoredBag("goldenChestDropKey").size(), 99u);
  EXPECT_EQ(weapon.level, 1);
}

TEST_F(ChestTest, OpeningAgainCostsTheGemPriceLessTwentyOrOffersTheShop) {
  OpenLobby();
  const std::int32_t price = GoldenOffer().GetGemPriceValue();
  // Without a payment argument this opening is free: the gem count further down comes out at 0
  // after paying for the second opening by button alone.
  Lobby().OpenChest(GoldenOffer());
  app.RunSeconds(1);
  // For a price of 60 the button shows 40, with 60 struck through beneath it.
  EXPECT_EQ(Panel()._btnOpenAgain->txtContent->text,
            fmt::format("<sprite name=gem> x{0}\n<sprite name=gem> <s>x{1}</s>", price - 20, price));

  // One gem short of the reduced price. The tap must bring up the question about the shop and
  // leave weapons and gems as they were.
  Data()->userBasicData.gem = price - 21;
  TapOn(*Panel()._btnOpenAgain);
  Tavrin::UI::ConfirmPopup* popup = Tavrin::UI::UIManager::Instance()->_confirmPopup.Get();
  ASSERT_TRUE(popup && popup->gameObject().activeInHierarchy());
  EXPECT_EQ(popup->_txtInfo->text, engine::Localization::Shared().Get("WARNING_GEM_NOT_ENOUGH_GO_SHOP"));
  EXPECT_EQ(StoredWeapons(), 1u);
  EXPECT_EQ(Data()->GetGem(), price - 21);
  popup->OnConfirmClicked();
  app.RunFrames(30);
  EXPECT_EQ(Tabs().curIndex, static_cast<int>(TabType::SHOP));
  EXPECT_FALSE(Panel().gameObject().activeSelf());

  // With this gem the player holds exactly price - 20. The third weapon comes from the button and
  // the first two from the direct calls, so one payment brings the gems to 0.
  Data()->AddGem(1, {.saveNow = true});
  Lobby().OpenChest(GoldenOffer());
  app.RunSeconds(1);
  TapOn(*Panel()._btnOpenAgain);
  EXPECT_EQ(StoredWeapons(), 3u);
  EXPECT_EQ(StoredGems(), 0);
}

namespace {

/// The clock pinned to a whole second (saved times keep whole seconds).
engine::Clock::TimePoint PinnedNow() {
  // Rounding down makes a time that was saved and read back equal to the pinned one, so
  // differences come out exact. The caller has to call Reset, or the clock stays pinned for
  // whatever runs next.
  const auto now = std::chrono::floor<std::chrono::seconds>(engine::Clock::Now());
  engine::Clock::SetNow(now);
  return now;
}

}  // namespace

TEST_F(ChestTest, ThePricesOrderDecidesTheButtons) {
  const auto now = PinnedNow();
  OpenLobby();
  Lobby().ShowShop();
  app.RunFrames(30);
  struct Case {
    const char* what;
    int keys;
    std::optional<std::chrono::seconds> claimedAgo;  // golden chest: free every 4 hours
    bool free, key, gem, timer;
    std::string timerText;
  };
  // With a cooldown of 4 hours, a claim 1 hour ago leaves 3h 0m 0s, and one exactly 4 hours ago
  // leaves nothing and counts as ready. A held key takes the place of the free button even when
  // that is ready, while the gem button stays beside it.
  const std::vector<Case> cases = {
      {"never claimed: only the free opening", 0, std::nullopt, true, false, false, false, ""},
      {"a held key comes first and hides the ready free opening", 2, std::nullopt, false, true, true, false, ""},
      {"cooling down: gems and the countdown", 0, 1h, false, false, true, true, "Get for free in 3h 0m 0s"},
      {"exactly the cooldown: free again", 0, 4h, true, false, false, false, ""},
  };
  Lobby::GoldenChestCell& cell = Cell("Chest_golden_chest");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data()->userBasicData.goldKey = c.keys;
    // The rounds share one cell and one store, so the previous claim is removed first; otherwise a
    // case without a claim would still see it.
    engine::SaveStore::Shared().DeleteKey("golden_chest");
    if (c.claimedAgo) engine::SaveStore::Shared().SetDateTime("golden_chest", now - *c.claimedAgo);
    cell.UpdateUI();
    app.RunFrames(1);
    EXPECT_EQ(Shown(cell._btnFree), c.free);
    EXPECT_EQ(Shown(cell._btnKey), c.key);
    EXPECT_EQ(Shown(cell._btnGem), c.gem);
    EXPECT_EQ(cell._txtTimer->gameObject().activeSelf(), c.timer);
    if (c.timer) {
      EXPECT_EQ(cell._txtTimer->text, c.timerText);
    }
    if (c.key) {
      // Keys held, then keys needed.
      EXPECT_EQ(cell._btnKey->txtContent->text, "<sprite name=key_gold>2/1");
    }
  }
  engine::Clock::Reset();
}

TEST_F(ChestTest, AFractionalCooldownEndsAtItsWholeHours) {
  const auto claimed = PinnedNow();
  // One second before two full hours since the claim.
  engine::Clock::SetNow(claimed + 2h - 1s);
  OpenLobby();
  Lobby().ShowShop();
  app.RunFrames(30);
  Data::ShopItem offer = GoldenOffer();
  // The last value is the cooldown in hours. Its fraction is dropped, so 2.5 works as 2 hours and
  // the countdown stands at 1 second, not at 30 minutes and 1 second.
  offer.prices = {{Data::PriceType::REWARD_ADS, 0, 0, 0, 2.5f}};
  engine::SaveStore::Shared().SetDateTime(offer.sId, claimed);
  Lobby::GoldenChestCell& cell = Cell("Chest_golden_chest");
  // The cell keeps a pointer to this local offer, which is why it is pointed back at the shared
  // one before the test returns.
  cell._itemData = &offer;
  cell.UpdateUI();
  app.RunFrames(1);
  EXPECT_EQ(cell._txtTimer->text, "Get for free in 0h 0m 1s");
  EXPECT_FALSE(Shown(cell._btnFree));
  // No UpdateUI call follows: running a frame has to be enough for the cell to notice that the
  // time is up.
  engine::Clock::Advance(1s);
  app.RunFrames(1);
  EXPECT_TRUE(Shown(cell._btnFree)) << "2 of the 2.5 hours have passed";
  EXPECT_FALSE(cell._txtTimer->gameObject().activeSelf());
  cell._itemData = &GoldenOffer();
  engine::Clock::Reset();
}

TEST(AdvertCooldown, AClaimSavedInTheFutureCountsFromNow) {
  // Uses a store of its own in a temporary folder, so the shared save is not touched.
  testsupport::TempFolder folder;
  engine::SaveStore store(folder.path() / "save.db");
  const auto now = PinnedNow();
  store.SetDateTime("free", now + 48h);  // the clock was set back since the claim
  // Taken literally, a claim 48 hours ahead with a cooldown of 3 hours would be free after 51
  // hours. It is treated as made now, so the wait is 3 hours.
  const Lobby::AdvertCooldown cooldown = Lobby::AdvertCooldown::Read(store, "free", 3);
  EXPECT_FALSE(cooldown.IsReady(now));
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(cooldown.NextFree() - now), 3h);
  engine::Clock::Reset();
}

TEST_F(ChestTest, AnOfferOfEpicKeysSellsKeysAndOpensNoChest) {
  OpenLobby();
  Lobby().ShowShop();
  app.RunFrames(30);
  Data::ShopItem offer = GoldenOffer();
  // The cell stays the golden chest's, but its offer now gives two epic keys for 30 gems, so what
  // a click does must follow from the reward and not from the cell.
  offer.rewards = {Data::RewardItem::Init("", Data::RewardType::EPIC_KEY, 2)};
  offer.prices = {{Data::PriceType::GEM, 30, 0, 0, 0}};
  Data()->userBasicData.gem = 30;
  Lobby::GoldenChestCell& cell = Cell("Chest_golden_chest");
  cell._itemData = &offer;
  cell.UpdateUI();
  cell.OnBtnKeyClicked();
  EXPECT_EQ(Data()->GetGem(), 30) << "the key button does nothing here";
  // The player has exactly the 30 gems asked for. Reading the saved record afterwards shows that
  // the payment and the two keys were both stored.
  cell.OnBtnGemClicked();
  app.RunFrames(5);
  EXPECT_FALSE(Panel().gameObject().activeSelf());
  const Data::UserBasicData stored = *engine::SaveStore::Shared().GetRecord<Data::UserBasicData>("UserBasicData");
  EXPECT_EQ(stored.gem, 0);
  EXPECT_EQ(stored.epicKey, 2);
  EXPECT_EQ(StoredWeapons(), 0u);
  // The local offer ends with this test, so the cell must not keep pointing at it.
  cell._itemData = &GoldenOffer();
}
