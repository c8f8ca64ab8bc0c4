/*
 * Checks how damage is rolled and what a pooled shot does between its spawn and its return. Launch
 * takes a shot from the shared effects pool, sets its piercing options and calls Shoot, which
 * gives it speed, side and damage; a shot that is spawned but not launched touches nothing. The
 * tests put enemies, a wall or the field's edge in its path, run frames of 0.02 s, and then
 * compare health, live effects and whether the shot is back in its pool.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/util/Random.h"
#include "game/battle/projectiles/ProjectileController.h"
#include "game/battle/projectiles/ProjectileTemplates.h"
#include "tests/game/battle/heroes/BattleField.h"

namespace battletest {
namespace {

// Rates are percents: 0 or less gives no critical hits, and 100 or more makes every roll critical.
// critAmount is compared on critical rolls alone, so it stays 0 in the cases that have none.
struct CritCase {
  float critRate;
  int dmg;
  float critScale;
  int minCrits, maxCrits;  // of 1000 rolls with the fixed seed
  int critAmount;
};

class CritTest : public ::testing::TestWithParam<CritCase> {};

TEST_P(CritTest, RatesRollAsPercentsAndCritsScaleTheDamage) {
  const CritCase& c = GetParam();
  // The fixed seed makes the 1000 rolls repeat from run to run, so the bounds for the 50 percent
  // case cannot fail by chance.
  engine::Random::SeedAll(7);
  const Data::DamageInfo info(c.dmg, c.critRate, c.critScale);
  int crits = 0;
  for (int i = 0; i < 1000; ++i) {
    const Data::HitDamage hit = info.GetDmg();
    if (hit.critical) {
      ++crits;
      // The scaled damage is cut down to a whole number: 15 x 1.5 = 22.5 counts as 22.
      EXPECT_EQ(hit.amount, c.critAmount);
    } else {
      EXPECT_EQ(hit.amount, c.dmg);
    }
  }
  EXPECT_GE(crits, c.minCrits);
  EXPECT_LE(crits, c.maxCrits);
}

INSTANTIATE_TEST_SUITE_P(Rates, CritTest,
                         ::testing::Values(CritCase{0, 15, 1.5f, 0, 0, 0},  // never
                                           CritCase{-5, 15, 1.5f, 0, 0, 0},
                                           CritCase{100, 15, 1.5f, 1000, 1000, 22},  // always; 22.5 truncated
                                           CritCase{250, 10, 2, 1000, 1000, 20},
                                           CritCase{50, 15, 1.5f, 450, 550, 22}));  // about half

class ProjectileField : public BattleField {
 protected:
  ProjectileField() { RegisterTemplates(); }

  /// A shot from the pool at `from`, turned to fly along `aim` degrees (0 = up).
  GP::ProjectileController* Launch(const char* path, engine::Vec2 from, float aim, float force, Data::Side side,
                                   const Data::DamageInfo& damage, GP::ProjectileType type, bool despawnOnHit) {
    // The path must already have a registered template, which is why the constructor calls
    // RegisterTemplates before a test can launch.
    const engine::Prefab* prefab = engine::Resources::Get().LoadPrefab(path);
    engine::GameObject* shot = manager->commonVFXPool->Spawn(*prefab, {from.x, from.y, 0}, aim);
    auto* projectile = shot->GetComponent<GP::ProjectileController>();
    // Both options are set on each launch and before Shoot, so a reused shot does not depend on
    // what an earlier launch chose.
    projectile->type = type;
    projectile->despawnOnTriggerEnemy = despawnOnHit;
    projectile->Shoot(force, side, damage, "VFX");
    return projectile;
  }
  // A hit may leave a spark or a dust effect depending on the shot, so both kinds are added up.
  int Effects() const {
    return manager->commonVFXPool->LiveCount(GP::ProjectilePaths::HIT_SPARK) +
           manager->commonVFXPool->LiveCount(GP::ProjectilePaths::HIT_DUST);
  }
};

struct ContactCase {
  const char* name;
  Data::Side side;
  GP::ProjectileType type;
  // Makes the shot stop at the first enemy even when its type is PIERCING. At the wall the type
  // decides: an enemy's piercing shot flies on although this is true.
  bool despawnOnHit;
  int firstEnemyHp, secondEnemyHp, wallHits;  // after the flight
  bool backInPool;
};

class ContactTest : public ProjectileField, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactTest, WhatAShotDamagesDependsOnItsSideAndPiercing) {
  const ContactCase& c = GetParam();
  // Two enemies in a column above the launch point, the wall beyond them.
  GP::EnemyActionController* first = AddEnemy({0, 2}, 100);
  GP::EnemyActionController* second = AddEnemy({0, 3.5f}, 100);
  GP::BaseWallController* wall = AddWall({0, 6});
  const int wallHp = wall->curHP;
  const Data::DamageInfo damage(10, 0, 1);
  GP::ProjectileController* shot =
      Launch(GP::ProjectilePaths::TAP_SHOT, {0, 0}, 0, 20, c.side, damage, c.type, c.despawnOnHit);
  // 0.6 s at this speed is 12 units, twice the distance to the wall, so a shot still out of the
  // pool has really passed everything.
  app.RunFrames(30);  // 0.6 s at 20 units a second: past all three
  EXPECT_EQ(Hp(first), c.firstEnemyHp);
  EXPECT_EQ(Hp(second), c.secondEnemyHp);
  // Counts hits on the wall, as each one takes 10.
  EXPECT_EQ((wallHp - wall->curHP) / 10, c.wallHits);
  EXPECT_EQ(manager->commonVFXPool->IsSpawned(&shot->gameObject()), !c.backInPool);
}

// A kingdom shot harms enemies and leaves the wall alone, even when it pierces the line and
// reaches it; an enemy shot does the reverse.
INSTANTIATE_TEST_SUITE_P(Sides, ContactTest,
                         ::testing::Values(ContactCase{"KingdomStopsAtTheFirstEnemy", Data::Side::KINGDOM,
                                                       GP::ProjectileType::NON_PIERCING, true, 90, 100, 0, true},
                                           ContactCase{"KingdomPiercesTheLine", Data::Side::KINGDOM,
                                                       GP::ProjectileType::PIERCING, false, 90, 90, 0, false},
                                           // Piercing alone is not enough: a shot that despawns on a hit still stops.
                                           ContactCase{"KingdomPiercingThatDespawns", Data::Side::KINGDOM,
                                                       GP::ProjectileType::PIERCING, true, 90, 100, 0, true},
                                           ContactCase{"EnemyPassesEnemiesAndHitsTheWall", Data::Side::ENEMY,
                                                       GP::ProjectileType::NON_PIERCING, true, 100, 100, 1, true},
                                           ContactCase{"EnemyPiercingFliesOnPastTheWall", Data::Side::ENEMY,
                                                       GP::ProjectileType::PIERCING, true, 100, 100, 1, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ProjectileField, ADeadEnemyLetsTheShotThrough) {
  GP::EnemyActionController* dead = AddEnemy({0, 2}, 100);
  // The body keeps its 100 health, so the test can tell a shot that passed from one that was
  // absorbed.
  dead->unitHealth->State = GP::UnitState::DEAD;
  GP::EnemyActionController* behind = AddEnemy({0, 3.5f}, 100);
  const Data::DamageInfo damage(10, 0, 1);
  Launch(GP::ProjectilePaths::TAP_SHOT, {0, 0}, 0, 20, Data::Side::KINGDOM, damage, GP::ProjectileType::NON_PIERCING,
         true);
  app.RunFrames(30);
  EXPECT_EQ(Hp(dead), 100);
  EXPECT_EQ(Hp(behind), 90);
}

// Both enemies stand at the same height, 0.3 to either side of the path, so the shot meets them
// together. The shot must count as spent after its first contact, or the second one would take
// damage as well.
TEST_F(ProjectileField, TwoEnemiesTouchedAtOnceTakeOneHit) {
  GP::EnemyActionController* left = AddEnemy({-0.3f, 2}, 100);
  GP::EnemyActionController* right = AddEnemy({0.3f, 2}, 100);
  const Data::DamageInfo damage(10, 0, 1);
  Launch(GP::ProjectilePaths::TAP_SHOT, {0, 0}, 0, 20, Data::Side::KINGDOM, damage, GP::ProjectileType::NON_PIERCING,
         true);
  app.RunFrames(10);
  // Which of the two is hit is left open; only the sum matters.
  EXPECT_EQ((100 - Hp(left)) + (100 - Hp(right)), 10);
  EXPECT_EQ(Effects(), 1);
}

TEST_F(ProjectileField, AShotCarriesTheNumbersOfItsLaunch) {
  GP::EnemyActionController* enemy = AddEnemy({0, 3}, 100);
  {
    // Launch takes the record by reference and no frame runs inside this block, so the hit comes
    // after the record is destroyed. The shot has to keep its own copy.
    const Data::DamageInfo shooterNumbers(10, 0, 1);
    Launch(GP::ProjectilePaths::TAP_SHOT, {0, 0}, 0, 20, Data::Side::KINGDOM, shooterNumbers,
           GP::ProjectileType::NON_PIERCING, true);
  }  // the shooter's record is gone while the shot flies
  app.RunFrames(30);
  EXPECT_EQ(Hp(enemy), 90);
}

TEST_F(ProjectileField, AShotNotLaunchedYetTouchesNothing) {
  GP::EnemyActionController* enemy = AddEnemy({0, 0}, 100);
  GP::BaseWallController* wall = AddWall({0, 0});
  const int wallHp = wall->curHP;
  // An archer's shot waits where it was drawn, over the enemy and the wall, before its launch.
  const engine::Prefab* prefab = engine::Resources::Get().LoadPrefab(GP::ProjectilePaths::TAP_SHOT);
  // Spawned directly and not through Launch, because Shoot must not be called here.
  engine::GameObject* shot = manager->commonVFXPool->Spawn(*prefab, {0, 0, 0}, 0);
  app.RunFrames(10);
  EXPECT_EQ(Hp(enemy), 100);
  EXPECT_EQ(wall->curHP, wallHp);
  EXPECT_TRUE(manager->commonVFXPool->IsSpawned(shot));
}

TEST_F(ProjectileField, AnArchersShotLeavesAndLandsAfterTheArcherIsGone) {
  Data::EnemyBaseData table;
  // One row that names the projectile is enough for RegisterTemplates to make its prefab, which is
  // then registered with the enemy pool.
  table.items.resize(1);
  table.items[0].projectile = "Projectiles/EnemyArrow";
  RegisterTemplates({}, table);
  const engine::Prefab* arrow = engine::Resources::Get().LoadPrefab("Projectiles/EnemyArrow");
  manager->enemyPool->Register(*arrow, 1, 50);
  GP::BaseWallController* wall = AddWall({0, -2});
  const int wallHp = wall->curHP;
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "archer destroyed" : "archer back in its pool");
    GP::EnemyActionController* archer = AddEnemy({0, 2}, 100);
    archer->rangePrefab = arrow;
    // Negative speed sends the arrow down, from the archer at 2 to the wall at -2. Those 4 units
    // take half a second at 8 units a second.
    archer->baseInfo.projectileSpeed = -8;
    archer->dmgInfo = Data::DamageInfo(7, 0, 1);
    archer->SpawnRangePrefab(0.1f);
    // The archer goes before a single frame has run, so the arrow has to leave and land without
    // it.
    if (destroyed)
      engine::Destroy(&archer->gameObject());
    else
      archer->gameObject().SetActive(false);
    app.RunFrames(60);
  }
  // Health was read once before the loop, so two arrows of 7 make 14, one for each way of losing
  // the archer.
  EXPECT_EQ(wallHp - wall->curHP, 14);
  EXPECT_EQ(manager->enemyPool->LiveCount("Projectiles/EnemyArrow"), 0);
}

TEST_F(ProjectileField, TheFieldsEdgeReturnsTheShotWithoutAnEffect) {
  // The area spans the flight path at height 5. The shots pierce and do not despawn on hits, so
  // only the edge can bring them back within the 12 units they would cover.
  AddDestroyArea({0, 5}, {20, 1});
  const Data::DamageInfo damage(10, 0, 1);
  for (const char* path : {GP::ProjectilePaths::TAP_SHOT, GP::ProjectilePaths::BOW_ARROW}) {
    GP::ProjectileController* shot =
        Launch(path, {0, 0}, 0, 20, Data::Side::KINGDOM, damage, GP::ProjectileType::PIERCING, false);
    app.RunFrames(30);
    EXPECT_FALSE(manager->commonVFXPool->IsSpawned(&shot->gameObject())) << path;
    EXPECT_TRUE(shot->isDespawning) << path;
  }
  EXPECT_EQ(Effects(), 0);
}

TEST_F(ProjectileField, AHitLeavesAnEffectThatGoesBackToo) {
  AddEnemy({0, 2}, 100);
  const Data::DamageInfo damage(10, 0, 1);
  GP::ProjectileController* arrow = Launch(GP::ProjectilePaths::BOW_ARROW, {0, 0}, 0, 20, Data::Side::KINGDOM, damage,
                                           GP::ProjectileType::NON_PIERCING, true);
  // The enemy 2 units up is reached after about 0.1 s, so at 0.2 s the arrow has hit and its
  // effect is still showing.
  app.RunFrames(10);
  EXPECT_EQ(Effects(), 1);
  // The sprite shrinks in flight, so its scale must be put back, or the pool would hand out an
  // arrow that starts small.
  EXPECT_EQ(arrow->sprite->transform().localScale, (engine::Vec3{0.8f, 0.8f, 1}));  // full size for the next launch
  app.RunFrames(26);
  EXPECT_EQ(Effects(), 0);
}

TEST_F(ProjectileField, AnArrowShrinksAsItFlies) {
  const Data::DamageInfo damage(10, 0, 1);
  GP::ProjectileController* arrow = Launch(GP::ProjectilePaths::BOW_ARROW, {0, 0}, 0, 20, Data::Side::KINGDOM, damage,
                                           GP::ProjectileType::NON_PIERCING, true);
  // 0.4 s covers 8 units with nothing in the way, and by then the sprite has gone from 0.8 down to
  // 0.3.
  app.RunFrames(20);
  EXPECT_EQ(arrow->sprite->transform().localScale, (engine::Vec3{0.3f, 0.3f, 1}));
  EXPECT_GT(arrow->transform().GetPosition().y, 7);
}

TEST_F(ProjectileField, EveryEnemyProjectileOfTheTableGetsATemplate) {
  Data::EnemyBaseData enemies;
  enemies.items.resize(3);
  enemies.items[0].projectile = "Projectiles/Fireball";
  enemies.items[1].projectile = "Projectiles/Fireball";  // shared: registered once
  enemies.items[2].projectile = "Projectiles/Snowball";
  engine::LogCapture log;
  // The constructor registered the templates without an enemy table; this second call adds the
  // ones the table names.
  RegisterTemplates({}, enemies);
  EXPECT_NE(engine::Resources::Get().LoadPrefab("Projectiles/Fireball"), nullptr);
  EXPECT_NE(engine::Resources::Get().LoadPrefab("Projectiles/Snowball"), nullptr);
  // Snowball is mentioned in the log exactly once and Fireball not at all, yet both end up with a
  // prefab.
  EXPECT_EQ(log.Count("Projectiles/Snowball"), 1u);
  EXPECT_EQ(log.Count("Projectiles/Fireball"), 0u);
}

}  // namespace
}  // namespace battletest
