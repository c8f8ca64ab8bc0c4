/*
 * Checks the reward panel and its cells against real player data: what is shown, what is
 * multiplied and what is added to the balance. RewardWorld puts a DataManager next to the UI, and
 * the tests compare its balances before and after a call, so they do not depend on the starting
 * amounts. Showing and granting happen in the same call, steered by its last argument. The slot
 * test stands apart and needs no world.
 */
#include <optional>
#include <utility>
#include <vector>

#include "game/data/DataManager.h"
#include "game/ui/screens/RewardPanel.h"
#include "tests/game/ui/ScreenWorld.h"

using namespace screentest;
using Data::RewardItem;
using Data::RewardType;

namespace {

struct RewardWorld : ScreenWorld {
  GamePlay::DataManager* data = engine::CreateGameObject("DataManager")->AddComponent<GamePlay::DataManager>();
};

}  // namespace

TEST(RewardPanel, ShowsAndGrantsOnlyAsManyRewardsAsItHasCells) {
  RewardWorld w;
  const int coinsBefore = w.data->GetCoin();
  // Eleven rewards are meant to be more than the panel can hold; the assertion below stops the
  // test if the panel ever gets that many cells.
  std::vector<RewardItem> items(11, RewardItem::Init("", RewardType::COIN, 10));
  w.ui->ShowRewardPanel(items, true);
  w.app.RunFrames(2);

  UI::RewardPanel& panel = *w.ui->_rewardPanel;
  ASSERT_LT(panel._rewardCells.size(), items.size());
  int shown = 0;
  // A bool adds as 0 or 1, so the sum is the number of active cells.
  for (const auto& cell : panel._rewardCells) shown += cell->gameObject().activeSelf();
  EXPECT_EQ(shown, static_cast<int>(panel._rewardCells.size()));
  // Ten coins for each visible cell: rewards that found no cell are not paid out either.
  EXPECT_EQ(w.data->GetCoin() - coinsBefore, 10 * shown);

  // The same panel now gets a single reward, so cells left over from the eleven have to be hidden
  // again.
  w.ui->ShowRewardPanel({RewardItem::Init("", RewardType::GEM, 3)}, false);
  EXPECT_TRUE(panel._rewardCells[0]->gameObject().activeSelf());
  EXPECT_FALSE(panel._rewardCells[1]->gameObject().activeSelf());
}

TEST(RewardCell, OnlyCoinsGemsAndExpAreMultiplied) {
  struct Case {
    RewardType type;
    int value;
    const char* shown;
    int coinsGained, ticketsGained;
  };
  // All the rows use a multiplier of 2: 25 coins become 50 both on the label and in the balance,
  // while 3 tickets stay 3.
  const Case cases[] = {
      {RewardType::COIN, 25, "50", 50, 0},
      {RewardType::SPIN_TICKET, 3, "3", 0, 3},
      {RewardType::GOLD_KEY, 1, "1", 0, 0},
      {RewardType::HERO, 3, "x1", 0, 0},  // the value is the hero's id, not an amount
  };
  RewardWorld w;
  UI::RewardCell* cell = UI::RewardCell::Create(w.ui->gameObject());
  for (const Case& c : cases) {
    // Read again for each row, because the rows add to the same balances.
    const int ticketsBefore = w.data->GetSpinTicket();
    const int coinsBefore = w.data->GetCoin();
    cell->SetData(RewardItem::Init("", c.type, c.value), 2, true);
    EXPECT_EQ(cell->_txtValue->text, c.shown) << Data::RewardTypeName(c.type);
    EXPECT_EQ(w.data->GetCoin() - coinsBefore, c.coinsGained) << Data::RewardTypeName(c.type);
    EXPECT_EQ(w.data->GetSpinTicket() - ticketsBefore, c.ticketsGained) << Data::RewardTypeName(c.type);
  }
  cell->SetData(RewardItem::Init("", RewardType::COIN, 40), 1, false);
  // Doubling a cell that already shows 40 adds another 40, and the badge shows that extra part,
  // not the total of 80.
  cell->DoMultiple(2);
  EXPECT_TRUE(cell->_bonusBadge->activeSelf());
  EXPECT_EQ(cell->_txtValueBonus->text, "+40");
}

TEST(RewardCell, EachKindHasItsSummaryCellAndKeysShareOne) {
  // An empty optional means that the kind has no summary cell. It cannot be confused with slot 0,
  // which belongs to gems.
  const std::vector<std::pair<RewardType, std::optional<std::size_t>>> cases = {
      {RewardType::GEM, 0},         {RewardType::COIN, 1},          {RewardType::EXP, 2},
      {RewardType::GOLD_KEY, 3},    {RewardType::EPIC_KEY, 3},      {RewardType::HERO, 4},
      {RewardType::SPIN_TICKET, 5}, {RewardType::WEAPON, 6},        {RewardType::WEAPON_SCROLL, 7},
      {RewardType::BRONZE_KEY, {}}, {RewardType::GOLDEN_CHEST, {}}, {RewardType::HERO_SHARD, {}},
  };
  for (auto [type, cell] : cases) EXPECT_EQ(Tavrin::UI::RewardCellSlot(type), cell) << static_cast<int>(type);
}
