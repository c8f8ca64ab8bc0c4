// Shipped levels played headless by a new player, whose bow alone leaves the field full: the enemy
// pool holds every enemy a level needs before the first wave and builds none while it plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/pool/Pool.h"
#include "game/battle/GameplayManager.h"
#include "game/scenes/HeadlessPlay.h"

namespace battletest {
namespace {

namespace GP = Tavrin::GamePlay;

// Instances of each enemy kind the pool holds, spawned or not.
std::map<std::string, int> EnemiesHeld(GP::GameplayManager& battle) {
  std::map<std::string, int> held;
  engine::Pool* pool = battle.enemyPool.Get();
  if (!pool) return held;
  for (const auto& [id, prefab] : battle._enemyPrefabs)
    held[prefab->name] = pool->LiveCount(prefab->name) + pool->DespawnedCount(prefab->name);
  return held;
}

TEST(EnemyPool, ALevelsEnemiesAreAllBuiltBeforeItsFirstWave) {
  struct Case {
    int chapter, level;
    const char* why;
  };
  const Case cases[] = {
      {1, 1, "the first battle"},
      {1, 10, "18 of one kind and a boss"},
      {3, 10, "73 enemies of nine kinds"},
  };
  GP::HeadlessPlayOptions options;
  options.seed = 3;
  GP::HeadlessSession session(options);
  ASSERT_TRUE(session.error().empty()) << session.error();
  int mostLive = 0;  // of one kind, in any of the levels
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.level) + ", " + c.why);
    std::map<std::string, int> atStart, atEnd;
    const GP::HeadlessPlayResult r = session.Play(c.chapter, c.level, 600, [&](GP::GameplayManager& battle) {
      if (battle.State != GP::GameState::PLAYING) return;
      atEnd = EnemiesHeld(battle);
      if (atStart.empty()) atStart = atEnd;
      if (engine::Pool* pool = battle.enemyPool.Get())
        for (const auto& [id, prefab] : battle._enemyPrefabs)
          mostLive = std::max(mostLive, pool->LiveCount(prefab->name));
    });
    EXPECT_TRUE(r.result == "victory" || r.result == "defeat") << r.ToLine();
    EXPECT_FALSE(atStart.empty());
    EXPECT_EQ(atEnd, atStart) << "enemies were built during play";
  }
  EXPECT_GT(mostLive, 5) << "no field held more of a kind than a few at once";
}

}  // namespace
}  // namespace battletest
