// Enemies on the real scene: the target rule, scaling, freezing, their attack cycle, health and coins.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/messages/Messenger.h"
#include "game/battle/enemies/HPBar.h"
#include "game/battle/hud/GamePlayPanel.h"
#include "game/common/GameEvents.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "tests/game/battle/BattleFixture.h"

namespace battletest {
namespace {

// Puts enemies by hand on a running battle and checks how they are chosen as targets, how they
// march and attack, and how their health, death and coins are handled. Quiet starts a level whose
// first wave is empty, and Place then does the spawning: it takes an enemy from the manager's
// pool, scales and resets it, and lists it in spawnedEnemies, where GetClosestEnemy can find it.
// Time moves on through app.RunFrames, at 60 frames to the second, so frame counts stand for
// durations.
class EnemyTest : public BattleTest {
 protected:
  /// A battle whose one wave has not come yet; enemies are then placed by hand.
  GameplayManager& Quiet() { return Start(Level({Wave({}), Wave({1})})); }

  /// An enemy from the pool at `at`, listed as spawned (in spawn order).
  EnemyActionController& Place(engine::Vec3 at) {
    engine::GameObject* object = manager->enemyPool->Spawn(*manager->_enemyPrefabs.at(1), at, 0);
    auto* enemy = object->GetComponent<EnemyActionController>();
    enemy->SetScaleInfo(1, 1);
    enemy->ResetWhenSpawned();
    // The order of this list is the spawn order, which settles ties in GetClosestEnemy.
    manager->spawnedEnemies.push_back(enemy);
    return *enemy;
  }

  engine::Transform& Origin(engine::Vec3 at) {
    engine::GameObject* o = engine::CreateGameObject("Origin");
    o->transform().localPosition = at;
    return o->transform();
  }
};

struct TargetCase {
  const char* name;
  std::vector<engine::Vec3> enemies;  // in spawn order
  float range;
  int expected;  // index of the chosen enemy, -1 for none
};

// Distance is taken in three dimensions. {3, 4, 0} is sqrt(9 + 16) = 5 away and just in range,
// while {3, 4, 4} is sqrt(41), about 6.4, so the enemy at {5, 0, 0} wins although it was spawned
// later.
TEST_F(EnemyTest, TheClosestEnemyRule) {
  const std::vector<TargetCase> cases = {
      {"exactly at the range is in range", {{3, 4, 0}}, 5, 0},
      {"just past the range is not", {{3, 4.01f, 0}}, 5, -1},
      {"a tie goes to the earlier spawn", {{0, 4, 4}, {0, 4, 4}, {4, 0, 4}}, 6, 0},
      {"height counts twice through z = y", {{3, 4, 4}, {5, 0, 0}}, 5, 1},
      {"the nearest one wins", {{0, 3, 3}, {0, 1, 1}, {0, 2, 2}}, 5, 1},
  };
  GameplayManager& m = Quiet();
  engine::Transform& origin = Origin({0, 0, 0});
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The list holds plain pointers to pooled enemies, so it is emptied along with the pool;
    // otherwise those of the last case would still be candidates.
    m.spawnedEnemies.clear();
    m.enemyPool->DespawnAll();
    std::vector<EnemyActionController*> placed;
    // Filled in spawn order, so that expected can serve as an index into it.
    for (engine::Vec3 at : c.enemies) placed.push_back(&Place(at));
    EnemyActionController* chosen = m.GetClosestEnemy(origin, c.range);
    EXPECT_EQ(chosen, c.expected < 0 ? nullptr : placed[static_cast<std::size_t>(c.expected)]);
  }
}

TEST_F(EnemyTest, DeadEnemiesAreNeverTargets) {
  GameplayManager& m = Quiet();
  engine::Transform& origin = Origin({0, 0, 0});
  EnemyActionController& near = Place({0, 1, 1});
  EnemyActionController& far = Place({0, 3, 3});
  // The dead enemy stays in spawnedEnemies here, so it has to be passed over by its state and not
  // by its absence.
  near.unitHealth->State = UnitState::DEAD;
  EXPECT_EQ(m.GetClosestEnemy(origin, 10), &far);
  far.unitHealth->State = UnitState::DEAD;
  EXPECT_EQ(m.GetClosestEnemy(origin, 10), nullptr);
}

TEST_F(EnemyTest, EnemiesStillWalkingInUnderTheHudAreNoTargets) {
  GameplayManager& m = Quiet();
  m.fieldTopY = 5.6f;
  engine::Transform& origin = Origin({0, 0, 0});
  // About 8.06 from the origin and well within the range of 12, so only the height above fieldTopY
  // can rule it out.
  EnemyActionController& above = Place({0, 5.7f, 5.7f});
  EXPECT_EQ(m.GetClosestEnemy(origin, 12), nullptr);
  EnemyActionController& atTheLine = Place({2, 5.6f, 5.6f});
  EXPECT_EQ(m.GetClosestEnemy(origin, 12), &atTheLine);
  // Now about 7.07 away against 8.17 for the enemy at the line, so it is the nearer of two valid
  // targets.
  above.transform().localPosition = {0, 5, 5};  // it has walked into view
  EXPECT_EQ(m.GetClosestEnemy(origin, 12), &above);
}

TEST_F(EnemyTest, EnemiesMarchWithZFollowingYAndStandStillOutsidePlaying) {
  GameplayManager& m = Quiet();
  EnemyActionController& enemy = Place({0, 6, 0});
  app.RunFrames(30);
  const engine::Vec3 marched = enemy.transform().GetPosition();
  // 30 frames are half a second. The enemy was placed with z = 0, so the equality below shows that
  // marching sets z from y.
  EXPECT_NEAR(marched.y, 6 - enemy.baseInfo.speed * 0.5f, 0.05f);
  EXPECT_EQ(marched.z, marched.y);
  for (GameState frozen : {GameState::PREPARING, GameState::SHOWING_RESULT_SUCCESS}) {
    m.State = frozen;
    app.RunFrames(30);
    EXPECT_EQ(enemy.transform().GetPosition(), marched);
    EXPECT_TRUE(enemy.gameObject().GetComponent<engine::SkeletonAnimation>()->IsPlaying("idle"));
  }
  m.State = GameState::PLAYING;
  app.RunFrames(2);
  EXPECT_LT(enemy.transform().GetPosition().y, marched.y);
}

// The factors multiply: health is 2 * 1.5 * 2 = 6 times the base and damage 2 * 3 * 0.5 = 3 times.
TEST_F(EnemyTest, StrengthScalesByChapterWaveAndRemoteMultipliers) {
  auto& remote = Tavrin::Services::RemoteConfigManager::remoteData;
  remote.enemyHPMultiple = 2;
  remote.enemyDmgMultiple = 0.5f;
  GameplayManager& m = Start(Level({Wave({1}, 20, 1.5f, 3)}, 2));
  RunUntilSpawned();
  // The remote data is static and would carry over into other tests. It is put back only after the
  // spawn, because the enemy's figures must include the multipliers.
  remote = Tavrin::Services::RemoteData{};
  EnemyActionController& enemy = *Living().front();
  const Data::UnitBaseInfo& base = enemy.baseInfo;
  EXPECT_EQ(enemy.unitHealth->maxHP, static_cast<int>(2 * 1.5f * 2 * static_cast<float>(base.hp)));
  EXPECT_EQ(enemy.dmgInfo.dmg, static_cast<int>(2 * 3 * 0.5f * static_cast<float>(base.dmg)));
  // Factors truncate, and one at or below zero counts as 1.
  enemy.baseInfo.hp = 3;
  // 3 * 2.5 = 7.5 is cut to 7, and the damage factor of 0 leaves the base damage as it is.
  enemy.SetScaleInfo(2.5f, 0);
  EXPECT_EQ(enemy.unitHealth->maxHP, 7);
  EXPECT_EQ(enemy.dmgInfo.dmg, base.dmg);
  EXPECT_FLOAT_EQ(m.GetEnemyHP(1, 3), 3);
}

TEST_F(EnemyTest, HealthBarShowsAfterTheFirstHitAndAnExactKillCounts) {
  Quiet();
  EnemyActionController& enemy = Place({0, 6, 0});
  HPBar& bar = *enemy.unitHealth->hpBar;
  EXPECT_FALSE(bar.IsShown());
  const int hp = enemy.unitHealth->curHP;
  enemy.unitHealth->TakeHit({false, 10});
  EXPECT_TRUE(bar.IsShown());
  EXPECT_FLOAT_EQ(bar._currentPercent, static_cast<float>(hp - 10) / static_cast<float>(hp));
  // Takes exactly what is left, the edge where health reaches 0 without going below it.
  enemy.unitHealth->TakeHit({false, hp - 10});
  EXPECT_TRUE(enemy.IsDead());
  EXPECT_FALSE(bar.IsShown());
  enemy.unitHealth->TakeHit({false, 5});  // a hit on the dead changes nothing
  EXPECT_EQ(enemy.unitHealth->curHP, 0);
  EXPECT_EQ(manager->stats.enemiesKilled, 1);
  app.RunFrames(60);  // the death animation, then back to the pool
  EXPECT_FALSE(enemy.gameObject().activeSelf());
}

TEST_F(EnemyTest, AMeleeEnemyHitsTheWallOnceAnAttackAndAnIdleHavePassed) {
  // The attack clip lasts 1 / atkSpeed (1 s for E1) and the idle 2 s: a hit every 3 s.
  GameplayManager& m = Quiet();
  EnemyActionController& enemy = Place({0, m.baseWall->transform().GetPosition().y + 2.9f, 0});
  enemy.baseInfo.hp = 1000000;
  // Works out maxHP from baseInfo.hp, so it has to follow the change of that value.
  enemy.SetScaleInfo(1, 1);
  ASSERT_TRUE(app.RunUntil([&] { return static_cast<bool>(enemy.target); }, 120));
  const int full = m.baseWall->curHP;
  std::vector<int> hitFrames;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    // Stepping one frame at a time gives the frame of each drop in the wall's health.
    const int before = m.baseWall->curHP;
    app.RunFrames(1);
    if (m.baseWall->curHP < before) hitFrames.push_back(frame);
  }
  ASSERT_GE(hitFrames.size(), 3u);
  EXPECT_NEAR(hitFrames[1] - hitFrames[0], 180, 3);
  EXPECT_NEAR(hitFrames[2] - hitFrames[1], 180, 3);
  // The total must match as well, so two hits landing in one frame would not pass as one.
  EXPECT_EQ(full - m.baseWall->curHP, static_cast<int>(hitFrames.size()) * enemy.dmgInfo.dmg);
}

// Records the payload of each coin message for as long as it lives. It registers its own address
// with the messenger, so it cannot be copied: a copy would never be registered, yet would try to
// remove itself.
class CoinLog {
 public:
  CoinLog() { engine::Messenger::Get().AddListener(Tavrin::UI::GameEvents::UPDATE_CURRENCY_COIN, this, &CoinLog::On); }
  ~CoinLog() {
    engine::Messenger::Get().RemoveListener(Tavrin::UI::GameEvents::UPDATE_CURRENCY_COIN, this, &CoinLog::On);
  }
  CoinLog(const CoinLog&) = delete;
  CoinLog& operator=(const CoinLog&) = delete;
  // -1 marks a message without an int, so that it shows up in the comparison.
  void On(const engine::Message& m) { previous.push_back(m.Data<int>() ? *m.Data<int>() : -1); }
  std::vector<int> previous;
};

TEST_F(EnemyTest, EachDroppedCoinFliesToTheCounterAndPaysOneCoin) {
  GameplayManager& m = Quiet();
  CoinLog coins;
  std::vector<EnemyActionController*> enemies = {&Place({-1, 4, 4}), &Place({0, 4, 4}), &Place({1, 4, 4})};
  for (EnemyActionController* e : enemies) Kill(*e);
  EXPECT_EQ(data->GetCoin(), 0);  // still in flight
  app.RunFrames(90);              // pop up, rest and fly: 1.2 s
  EXPECT_EQ(data->GetCoin(), 3);
  EXPECT_EQ(m.stats.coinsPickedUp, 3);
  // Each message carries the total before its coin, so three coins give 0, 1 and 2 and not one
  // payment of three.
  EXPECT_EQ(coins.previous, (std::vector<int>{0, 1, 2}));
  app.RunFrames(40);  // the counter counts up on real time
  EXPECT_EQ(m.uiManager->playPanel->_txtCoin->text, "3");
}

}  // namespace
}  // namespace battletest
