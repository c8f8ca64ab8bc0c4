// Coins picked up in a battle: every way out stores the balance the player saw, coins still flying included.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/storage/SaveStore.h"
#include "game/battle/enemies/DropCoin.h"
#include "game/data/UserBasicData.h"
#include "tests/game/battle/endscreens/EndScreenFixture.h"

namespace battletest {
namespace {

constexpr int kStartCoins = 100;

class CoinExitTest;

struct CoinExit {
  const char* name;
  int enemies;  // one: its death ends the battle; two: the battle goes on after the first
  void (CoinExitTest::*leave)();
};

class CoinExitTest : public EndScreenTest, public ::testing::WithParamInterface<CoinExit> {
 protected:
  int StoredCoins() { return engine::SaveStore::Shared().GetRecord<Data::UserBasicData>("UserBasicData")->coin; }

 public:
  void Win() {}  // the last enemy's death was the win
  void Lose() { Defeat(); }
  void GiveUp() {
    BattleHooks::Get().showConfirmPopup = [](std::string, std::string, std::string, std::function<void()> yes,
                                             std::function<void()>) { yes(); };
    manager->Pause();
    app.RunFrames(20);
    TapOn(*pause()._btnGiveUp);
  }
  void Restart() { manager->RestartGame(); }
  void Quit() { app.engine().scenes().UnloadAll(); }
};

TEST_P(CoinExitTest, TheStoredCoinsAreTheCoinsShown) {
  const CoinExit& c = GetParam();
  // Leaving for the lobby or for a new battle both end this battle's scene.
  app.engine().scenes().RegisterScene("Elsewhere", [](engine::Scene&) {});
  BattleHooks::Get().goLobby =
      BattleHooks::Get().goGamePlay = [&](TabType) { app.engine().scenes().LoadScene("Elsewhere"); };
  data->userBasicData.coin = kStartCoins;
  ASSERT_TRUE(data->userBasicData.Save());
  Start(Level({Wave(std::vector<int>(static_cast<std::size_t>(c.enemies), 1), 600)}));
  RunUntilSpawned();
  Kill(*Living().front());
  ASSERT_TRUE(app.RunUntil([&] { return manager->stats.enemiesKilled == 1; }, 300));
  app.RunFrames(3);
  ASSERT_EQ(engine::FindObjectsOfType<DropCoin>().size(), 1u) << "the coin has popped up and is on its way";

  (this->*c.leave)();
  const bool quit = std::string(c.name) == "Quit";
  if (!quit) {
    app.RunFrames(120);  // long enough for any coin still on its way to land
    EXPECT_EQ(data->userBasicData.coin, kStartCoins + 1);
  }
  EXPECT_EQ(StoredCoins(), kStartCoins + 1);
}

INSTANTIATE_TEST_SUITE_P(Exits, CoinExitTest,
                         ::testing::Values(CoinExit{"Victory", 1, &CoinExitTest::Win},
                                           CoinExit{"Defeat", 2, &CoinExitTest::Lose},
                                           CoinExit{"GiveUp", 2, &CoinExitTest::GiveUp},
                                           CoinExit{"Restart", 2, &CoinExitTest::Restart},
                                           CoinExit{"Quit", 2, &CoinExitTest::Quit}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace battletest
