// Once its pools are warm, a frame of a busy battle allocates nothing, whatever the seed.
#include <gtest/gtest.h>

#include "engine/util/Random.h"
#include "tests/game/battle/BusyBattle.h"
#include "tests/support/AllocationCounter.h"

namespace battletest {
namespace {

class BattleAllocations : public ::testing::TestWithParam<int> {};

TEST_P(BattleAllocations, AWarmBattleFrameAllocatesNothing) {
  // Enemies that die under the squad's fire (bursts, numbers, coins) and come back at the top.
  BusyBattle battle(150, 0, 80);
  engine::Random::SeedAll(static_cast<std::uint64_t>(GetParam()));
  auto play = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      battle.Frame();
      battle.TopUp();
    }
  };
  play(60 * 10);
  // A storm of deaths warms what only grows at a new peak (the routine frames of dying enemies).
  for (int i = 0; i < 40; ++i)
    battle.manager->spawnedEnemies[static_cast<std::size_t>(i)]->unitHealth->TakeHit({false, 100000});
  play(60 * 40);
  ASSERT_GT(battle.manager->stats.enemiesKilled, 50);
  testsupport::AllocationCounter counter;
  play(60 * 10);
  EXPECT_EQ(counter.count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BattleAllocations, ::testing::Range(1, 11));

}  // namespace
}  // namespace battletest
