// The simulated player's shop round on a new save: what it takes for free, for keys and for spare gems, and
// that a running cooldown or a policy switched off takes nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "engine/util/Clock.h"
#include "game/scenes/simulation/FreeOffers.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace simulationtest {
namespace {

using namespace std::chrono_literals;
using Tavrin::Data::TreasureType;
using Tavrin::GamePlay::DataManager;
using Tavrin::Simulation::ShopVisit;
using Tavrin::Simulation::SpendingPolicy;
using Tavrin::Simulation::VisitShop;

struct ShopCase {
  std::string name;
  std::function<void(DataManager&, SpendingPolicy&)> prepare;
  int freeCoins;
  int chestsOpened;
  int gemsLeft;
  int keysLeft = 0;
};

void PrintTo(const ShopCase& c, std::ostream* os) { *os << c.name; }

class ShopVisitTest : public lobbytest::LobbyTest, public ::testing::WithParamInterface<ShopCase> {
 protected:
  ShopVisitTest() { engine::Clock::SetNow(engine::Clock::TimePoint{} + 24h * 20454); }
  ~ShopVisitTest() override { engine::Clock::Reset(); }
};

/// A first round, then the clock moves on by `wait`.
void FirstRoundThenWait(DataManager& data, std::chrono::hours wait) {
  VisitShop(data, SpendingPolicy{});
  engine::Clock::Advance(wait);
}

// The shipped shop: the free pack gives 300 coins every 3 hours, the golden chest's advert is free every 4 hours
// and it costs 60 gems, the epic chest's every 24 hours. A new save holds 10 gems, no key and no hero; the
// first two heroes ask no gems, the third 40.
const ShopCase CASES[] = {
    {"NewPlayerTakesThePackAndBothFreeChests", [](DataManager&, SpendingPolicy&) {}, 300, 2, 10},
    {"RunningCooldownsGiveNothing", [](DataManager& d, SpendingPolicy&) { FirstRoundThenWait(d, 2h); }, 0, 0, 10},
    {"ThePackComesBackBeforeTheChests", [](DataManager& d, SpendingPolicy&) { FirstRoundThenWait(d, 3h); }, 300, 0, 10},
    {"KeysOpenTheirChestsAndGemsBeyondTheNextHerosPrice",
     [](DataManager& d, SpendingPolicy&) {
       FirstRoundThenWait(d, 1h);
       d.AddTreasureKey(TreasureType::GOLD, 2, {.saveNow = true});
       d.AddTreasureKey(TreasureType::EPIC, 1, {.saveNow = true});
       d.AddCoin(1500, {.saveNow = true});
       for (int hero : {1, 2}) ASSERT_TRUE(d.BuyHero(*d.charBaseData->GetData(hero)));  // the third asks 40 gems
       d.AddGem(120, {.saveNow = true});  // 130: one chest, and 70 are left
     },
     0, 4, 70},
    {"PolicySwitchedOffTakesNothing",
     [](DataManager& d, SpendingPolicy& p) {
       d.AddTreasureKey(TreasureType::GOLD, 1, {.saveNow = true});
       p.claimFreeCoins = p.openChests = false;
     },
     0, 0, 10, 1},
};

TEST_P(ShopVisitTest, TakesWhatIsFreeOrPaidWithKeysAndSpareGems) {
  const ShopCase& c = GetParam();
  DataManager& data = *Data();
  SpendingPolicy policy;
  c.prepare(data, policy);
  const int coins = data.GetCoin();
  const int weapons = static_cast<int>(data.userEquipments.items.size());
  const ShopVisit visit = VisitShop(data, policy);
  EXPECT_EQ(visit.freeCoins, c.freeCoins);
  EXPECT_EQ(visit.chestsOpened, c.chestsOpened);
  EXPECT_EQ(data.GetCoin() - coins, c.freeCoins);
  EXPECT_EQ(static_cast<int>(data.userEquipments.items.size()) - weapons, c.chestsOpened) << "a weapon per chest";
  EXPECT_EQ(data.GetGem(), c.gemsLeft);
  EXPECT_EQ(data.GetTreasureKey(TreasureType::GOLD) + data.GetTreasureKey(TreasureType::EPIC), c.keysLeft);
}

INSTANTIATE_TEST_SUITE_P(Shop, ShopVisitTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<ShopCase>& param) { return param.param.name; });

}  // namespace
}  // namespace simulationtest
