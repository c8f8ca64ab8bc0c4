/*
 * Plays the shop through the running lobby: a test opens the shop tab, finds a cell by its object
 * name, taps it and answers the confirmation. It then compares the coins and gems held in memory
 * with the record in the save store. Balances, store, clock and popups are shared singletons, so a
 * later step builds on what an earlier one left. The free pack test also takes over the clock and
 * has to hand it back at the end.
 */
#include <fmt/format.h>

#include "engine/localization/Localization.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Clock.h"
#include "game/data/tables/TablesRepository.h"
#include "game/lobby/chests/AdvertCooldown.h"
#include "game/lobby/shop/PanelShop.h"
#include "game/lobby/shop/ShopCoinCell.h"
#include "game/lobby/shop/ShopFreeCoinCell.h"
#include "game/services/ads/DesktopRewardedAds.h"
#include "game/services/ads/MobileServicesManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/ConfirmPopup.h"
#include "game/ui/screens/MessagePopup.h"
#include "tests/game/lobby/LobbyFixture.h"

using namespace lobbytest;
using namespace std::chrono_literals;
namespace Data = Tavrin::Data;
namespace Lobby = Tavrin::UI::Lobby;
using Tavrin::UI::UIManager;

namespace {

// The popup object can exist while hidden, so only an active one counts as shown. A null result
// covers both a missing and a hidden popup, which lets a test check that nothing was asked.
Tavrin::UI::ConfirmPopup* ShownConfirmation() {
  Tavrin::UI::ConfirmPopup* popup = UIManager::Instance()->_confirmPopup.Get();
  return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
}

// The same popup also carries a neutral message, so its error part has to be active too before the
// text counts. An empty result means that no error is on screen.
std::string ErrorToast() {
  const Tavrin::UI::MessagePopup* host = UIManager::Instance()->_messagePopup.Get();
  if (!host || !host->gameObject().activeInHierarchy() || !host->_errorMessage->gameObject().activeInHierarchy())
    return {};
  return host->_txtErrorMessage->text;
}

std::string Term(const char* key) { return engine::Localization::Shared().Get(key); }

// Reads the saved record instead of the live data, so a purchase that reached memory but was never
// written fails the test. The record must already exist, because the result is dereferenced
// directly.
Data::UserBasicData Stored() { return *engine::SaveStore::Shared().GetRecord<Data::UserBasicData>("UserBasicData"); }

}  // namespace

TEST(ShopCountdowns, ShowTheirParts) {
  struct Case {
    std::chrono::seconds remaining;
    const char* chest;
    const char* coins;
  };
  // The chest text keeps the seconds and splits off days, so 26h 3m 4s reads "1 day(s) 2h 3m 4s".
  // The coin text has hours and minutes only: the same time reads 2H 3M, and 59s reads 0H 0M.
  const Case cases[] = {
      {59s, "Get for free in 0h 0m 59s", "Get for free in 0H 0M"},
      {2h + 5min + 7s, "Get for free in 2h 5m 7s", "Get for free in 2H 5M"},
      {26h + 3min + 4s, "Get for free in 1 day(s) 2h 3m 4s", "Get for free in 2H 3M"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lobby::ChestCountdownText(c.remaining), c.chest);
    EXPECT_EQ(Lobby::CoinCountdownText(c.remaining), c.coins);
  }
}

class ShopTest : public LobbyTest {
 protected:
  void OpenShop() {
    OpenLobby();
    Lobby().ShowShop();
    app.RunFrames(30);
  }
  template <class Cell>
  Cell& CellNamed(std::string_view name) {
    // The name must exist under the shop tab and carry a Cell, since neither lookup is checked.
    return *Find(Lobby().shopTab->gameObject(), name)->GetComponent<Cell>();
  }
};

TEST_F(ShopTest, ACoinPackCostsExactlyItsGemsAndTooFewChangeNothing) {
  OpenShop();
  const Data::ShopItem& pack = Data::TablesRepository::Shared().tables().shop.coins.at(0);
  const std::int32_t price = pack.prices.front().intValue, coins = pack.rewards.front().value;
  auto& cell = CellNamed<Lobby::ShopCoinCell>("Coins_" + pack.sId);
  EXPECT_EQ(cell._txtPrice->text, fmt::format("<sprite name=gem> x{0}", price));

  // One gem short is the nearest balance that must fail. The copy is taken after this change, so
  // it stays fixed while the live data moves.
  Data()->userBasicData.gem = price - 1;
  const Data::UserBasicData before = Data()->userBasicData;
  // The confirmation opens even with too few gems; the refusal comes only after the player
  // confirms.
  TapOn(cell);
  Tavrin::UI::ConfirmPopup* popup = ShownConfirmation();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_txtInfo->text, fmt::format("{0}x{1}", Term("NOTICE_YOU_WILL_GET_GOLD"), coins));
  popup->OnConfirmClicked();
  app.RunFrames(2);
  EXPECT_EQ(ErrorToast(), Term("WARNING_GEM_NOT_ENOUGH"));
  EXPECT_EQ(Data()->GetGem(), before.gem);
  EXPECT_EQ(Data()->GetCoin(), before.coin);
  app.RunFrames(30);  // the confirmation goes away

  // Gems equal to the price must be enough and leave exactly 0. The coins are still at
  // before.coin, because the refused purchase changed nothing.
  Data()->userBasicData.gem = price;
  TapOn(cell);
  ASSERT_NE(ShownConfirmation(), nullptr);
  ShownConfirmation()->OnConfirmClicked();
  app.RunFrames(2);
  EXPECT_EQ(Stored().gem, 0);
  EXPECT_EQ(Stored().coin, before.coin + coins);
}

TEST_F(ShopTest, ACoinEntryThatGivesNoCoinsOrIsNotPricedInGemsIsNotSold) {
  OpenShop();
  // Both entries are copies, so changing a reward or price type leaves the shared tables
  // untouched.
  Data::ShopItem gems = Data::TablesRepository::Shared().tables().shop.coins.at(0);
  gems.rewards.front().type = Data::RewardType::GEM;
  Data::ShopItem pricedInCoins = Data::TablesRepository::Shared().tables().shop.coins.at(0);
  pricedInCoins.prices.front().type = Data::PriceType::COIN;
  auto& cell = CellNamed<Lobby::ShopCoinCell>("Coins_coin_pack_small");
  cell._itemData = &gems;
  cell.UpdateUI();
  EXPECT_FALSE(cell.gameObject().activeSelf());

  cell._itemData = &pricedInCoins;
  // The cell is shown again by hand, without UpdateUI, so that the tap reaches it and the check
  // made at the press is the one under test.
  cell.gameObject().SetActive(true);
  const std::int32_t gemsBefore = Data()->GetGem();
  TapOn(cell);
  EXPECT_EQ(ShownConfirmation(), nullptr);
  EXPECT_EQ(ErrorToast(), "This product is not available!");
  EXPECT_FALSE(cell.gameObject().activeSelf());
  EXPECT_EQ(Data()->GetGem(), gemsBefore);
}

TEST_F(ShopTest, TheFreePackPaysOncePerAdvertThenCountsDownToReadyInPlace) {
  // Cut to whole seconds so that the claim time read back from the store can equal it. With the
  // clock held there, the countdown later starts at exactly 3H 0M.
  const auto now = std::chrono::floor<std::chrono::seconds>(engine::Clock::Now());
  engine::Clock::SetNow(now);
  OpenShop();
  auto& ads =
      static_cast<Tavrin::Services::DesktopRewardedAds&>(Tavrin::Services::MobileServicesManager::Instance()->Ads());
  ASSERT_TRUE(app.RunUntil([&] { return ads.IsRewardedAdReady(); }, 600));
  auto& cell = CellNamed<Lobby::ShopFreeCoinCell>("FreeCoins");
  const Data::ShopItem& pack = *cell._itemData;
  const std::int32_t coins = pack.rewards.front().value;
  const std::int32_t before = Data()->GetCoin();
  EXPECT_TRUE(cell._btnFreeAds->interactable);
  EXPECT_TRUE(cell._btnFreeAds->imgBadge->enabled());

  static_cast<Lobby::PanelShop&>(*Lobby().shopTab).scrollRect->SetNormalizedPosition({0, 0});  // down to the coins
  app.RunFrames(2);
  TapOn(*cell._btnFreeAds);
  ASSERT_NE(ads.Showing(), nullptr);
  // Runs half a second past the advert's length, then a few frames more for the reward to arrive.
  app.RunSeconds(ads.advertSeconds + 0.5);
  app.RunFrames(5);
  EXPECT_EQ(Data()->GetCoin(), before + coins);
  EXPECT_EQ(Stored().coin, before + coins);
  EXPECT_EQ(engine::SaveStore::Shared().GetDateTime(pack.sId), now);
  ASSERT_NE(ShownConfirmation(), nullptr);
  ShownConfirmation()->OnConfirmClicked();
  app.RunFrames(2);
  EXPECT_EQ(Data()->GetCoin(), before + coins) << "one advert, one payment";

  EXPECT_FALSE(cell._btnFreeAds->interactable);
  EXPECT_FALSE(cell._btnFreeAds->imgBadge->enabled());
  EXPECT_EQ(cell._txtTimer->text, "Get for free in 3H 0M");
  // Exactly three hours after the claim already counts as ready, and the open cell must notice it
  // within one frame without being reopened.
  engine::Clock::Advance(3h);
  app.RunFrames(1);
  EXPECT_TRUE(cell._btnFreeAds->interactable);
  EXPECT_TRUE(cell._btnFreeAds->imgBadge->enabled());
  EXPECT_FALSE(cell._txtTimer->gameObject().activeSelf());
  // The clock is shared, so a held time would carry over into later tests.
  engine::Clock::Reset();
}
