/*
 * Checks a hero from its drop onto a stand through aiming, attack events, damage and muzzle
 * flashes. Most tests call AddHero, which registers the kind, lets the hero land and returns it
 * ready to fight; enemies are added afterwards and frames of 0.02 s are run until something is hit
 * or a time has passed. Player records and the log capture must be set up before AddHero, because
 * the hero reads its level and equipment while it appears. A hero without a roster entry fights
 * with its level 1 row, 10 damage a hit, and many of the expected numbers rest on that.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "game/battle/heroes/HeroMuzzle.h"
#include "game/ui/helpers/Utils.h"
#include "tests/game/battle/heroes/HeroFixture.h"

namespace battletest {
namespace {

using HeroTest = HeroField;

// Builds the hero by hand, because AddHero calls Appear and runs the whole drop, which would hide
// the waiting state and the start height.
TEST_F(HeroTest, AppearDropsOntoTheStandAndPreparesOnlyThen) {
  engine::Resources& resources = engine::Resources::Get();
  RegisterTemplates(Data::HeroBaseData{{TestHero(1)}});
  engine::GameObject* stand = engine::CreateGameObject("Stand");
  stand->transform().localPosition = {2, -3, 0};
  engine::GameObject* object = engine::Instantiate(*resources.LoadPrefab(GP::HeroPaths::Hero(1)), {}, 0, stand);
  auto* hero = object->GetComponent<GP::HeroController>();
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(hero->dmgInfo.dmg, 0);  // not prepared while it waits

  hero->Appear();
  EXPECT_TRUE(object->activeInHierarchy());
  // The drop starts 15 units above the stand: -3 + 15 = 12.
  EXPECT_EQ(object->transform().GetPosition(), (engine::Vec3{2, 12, 0}));
  // The numbers are filled in by Appear itself, before a frame has run, and do not wait for the
  // landing.
  EXPECT_EQ(hero->dmgInfo.dmg, 10);
  // The drop takes 0.2 s, or ten frames; the eleventh makes sure the landing and its smoke have
  // happened.
  app.RunFrames(11);
  EXPECT_EQ(object->transform().GetPosition(), (engine::Vec3{2, -3, 0}));
  EXPECT_TRUE(hero->_smokeFX->activeSelf());
  app.RunFrames(20);
  EXPECT_FALSE(hero->_smokeFX->activeSelf());
}

struct RangeCase {
  engine::Vec2 enemy;
  bool shoots;
};

class HeroRangeTest : public HeroField, public ::testing::WithParamInterface<RangeCase> {};

// The limit is inclusive. With a range of 5, the enemy at (3, 4) is exactly 5 away and gets shot,
// while the one at 5.01 leaves the hero in its idle clip.
TEST_P(HeroRangeTest, ShootsOnlyWithinItsRange) {
  GP::HeroController* hero = AddHero(TestHero(1, 5));
  GP::EnemyActionController* enemy = AddEnemy(GetParam().enemy);
  app.RunFrames(60);
  EXPECT_EQ(Hp(enemy) < 1000, GetParam().shoots);
  EXPECT_EQ(hero->isAttacking, GetParam().shoots);
  EXPECT_EQ(hero->skeleton->IsPlaying(Tavrin::GamePlay::HeroController::IDLE_ANIM), !GetParam().shoots);
}

INSTANTIATE_TEST_SUITE_P(Edge, HeroRangeTest,
                         ::testing::Values(RangeCase{{3, 4}, true},               // exactly at the range
                                           RangeCase{{3.006f, 4.008f}, false}));  // 5.01 away

TEST_F(HeroTest, TakesTheClosestAndSwitchesWhenItDies) {
  GP::HeroController* hero = AddHero(TestHero(1));
  // The farther enemy is added first, so picking the first one found would fail the check. Both
  // are inside the default range of 6.
  GP::EnemyActionController* far = AddEnemy({0, 4});
  GP::EnemyActionController* near = AddEnemy({0, 3}, 15);  // two hits of 10
  app.RunFrames(30);
  EXPECT_EQ(hero->enemyTarget.Get(), near);
  EXPECT_EQ(Hp(far), 1000);

  ASSERT_TRUE(app.RunUntil([&] { return near->IsDead(); }, 200));
  // 110 frames are 2.2 s, more than two loops of the attack clip at rate 1, so the new target is
  // hit at least once.
  app.RunFrames(110);  // the next loop's attack event
  EXPECT_EQ(hero->enemyTarget.Get(), far);
  EXPECT_LT(Hp(far), 1000);
}

TEST_F(HeroTest, OutsidePlayTheHeroIdlesAndDealsNothing) {
  GP::HeroController* hero = AddHero(TestHero(1));
  // The state changes after the landing but before an enemy exists, so the hero has had no target
  // during play.
  manager->State = GP::GameState::PREPARING;
  GP::EnemyActionController* enemy = AddEnemy({0, 3});
  app.RunFrames(120);
  EXPECT_EQ(Hp(enemy), 1000);
  EXPECT_TRUE(hero->skeleton->IsPlaying(Tavrin::GamePlay::HeroController::IDLE_ANIM));
}

struct DamageCase {
  const char* name;
  bool inRoster;
  // Also the level stored in the roster; it is not used when inRoster is false, where the level 1
  // damage is expected.
  int level;
  bool wearsWeapon;
  int expected;  // level row damage, plus 24 for the worn weapon (catalogue 20 + rarity base 4)
};

class HeroDamageTest : public HeroField, public ::testing::WithParamInterface<DamageCase> {
 protected:
  // The records hold a pointer to this table, so it is a fixture member that lasts through the
  // test body. One common bow with id 7 is enough for the worn weapon.
  Data::EquipmentData equipment = [] {
    Data::EquipmentData t;
    Data::RarityStat common;
    common.rarity = Data::Rarity::COMMON;
    common.maxLevel = 5;
    common.baseStat = 4;
    t.baseStat.stats = {common};
    t.items = {{7, "BOW_7", "", "", Data::EquipmentType::WEAPON, Data::WeaponType::BOW, 20}};
    return t;
  }();
};

TEST_P(HeroDamageTest, EachShotDealsTheLevelAndEquipmentDamage) {
  const DamageCase& c = GetParam();
  GP::DataManager& records = Data();
  records.equipmentBaseData = &equipment;
  if (c.inRoster) records.userHeroes.heroes = {Data::UserHeroBasic(1, c.level)};
  if (c.wearsWeapon)
    records.userEquipments.items = {
        {7, Data::Rarity::COMMON, Data::EquipmentType::WEAPON, Data::WeaponType::BOW, 1, 1}};
  // Capturing starts before the hero is made, since a missing roster entry is reported while it
  // prepares.
  engine::LogCapture log;
  GP::HeroController* hero = AddHero(TestHero(1));
  EXPECT_EQ(log.Contains("not in the player's roster"), !c.inRoster);
  EXPECT_EQ(hero->dmgInfo.dmg, c.expected);
  // The skill multiplies the total with equipment included and drops the fraction: level 2 with
  // the weapon gives 20 + 24 = 44, and the skill 2.5 x 44 = 110.
  EXPECT_EQ(hero->dmgSkillInfo.dmg, static_cast<int>(2.5f * static_cast<float>(c.expected)));
  EXPECT_EQ(hero->dmgSkillInfo.critRate, 0);

  GP::EnemyActionController* enemy = AddEnemy({0, 3});
  ASSERT_TRUE(app.RunUntil([&] { return Hp(enemy) < 1000; }, 120));
  EXPECT_EQ(1000 - Hp(enemy), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Records, HeroDamageTest,
                         ::testing::Values(DamageCase{"Level1", true, 1, false, 10},
                                           DamageCase{"Level3", true, 3, false, 30},
                                           DamageCase{"Level2Armed", true, 2, true, 44},
                                           DamageCase{"NotOwned", false, 0, false, 10}),
                         [](const auto& p) { return std::string(p.param.name); });

// The roster says level 9 but TestHero has rows 1 to 3. The hero logs the gap and holds its fire
// instead of falling back to another row, unlike a hero missing from the roster.
TEST_F(HeroTest, AHeroLevelMissingFromItsTableCannotFight) {
  Data().userHeroes.heroes = {Data::UserHeroBasic(1, 9)};
  engine::LogCapture log;
  GP::HeroController* hero = AddHero(TestHero(1));
  GP::EnemyActionController* enemy = AddEnemy({0, 3});
  app.RunFrames(120);
  EXPECT_TRUE(log.Contains("Hero 1 has no level 9"));
  EXPECT_FALSE(hero->_allowShooting);
  EXPECT_EQ(Hp(enemy), 1000);
}

struct RateCase {
  float atkRate;
  float timeScale;
  int hitsIn4Seconds;  // one attack event per 1 s loop, played at atkRate x the time scale
};

class HeroRateTest : public HeroField, public ::testing::WithParamInterface<RateCase> {};

TEST_P(HeroRateTest, TheAttackEventFollowsTheClipSpeed) {
  AddHero(TestHero(1, 6, GetParam().atkRate));
  GP::EnemyActionController* enemy = AddEnemy({0, 3}, 100000);
  // Changed only after the hero has landed, so the drop in AddHero runs at normal speed.
  engine::Time::SetTimeScale(GetParam().timeScale);
  // Counting starts at the first hit, which keeps the delay before it out of the measured four
  // seconds.
  ASSERT_TRUE(app.RunUntil([&] { return Hp(enemy) < 100000; }, 400));
  const int first = Hp(enemy);
  app.RunSeconds(4.0);
  // Each hit is 10 damage, so dividing gives the number of hits. One more or less is allowed, as
  // an event can fall on either edge of the window.
  EXPECT_NEAR((first - Hp(enemy)) / 10, GetParam().hitsIn4Seconds, 1);
}

// Expected hits are rate x time scale x 4: 2.5 x 1 x 4 = 10, and 2 x 0.5 x 4 = 4. The four seconds
// themselves are not scaled.
INSTANTIATE_TEST_SUITE_P(Speeds, HeroRateTest,
                         ::testing::Values(RateCase{1, 1, 4}, RateCase{2.5f, 1, 10}, RateCase{0.5f, 1, 2},
                                           RateCase{2, 0.5f, 4}));

TEST_F(HeroTest, ATargetDyingBetweenAimAndEventTakesNothing) {
  GP::HeroController* hero = AddHero(TestHero(1));
  GP::EnemyActionController* enemy = AddEnemy({0, 3});
  app.RunFrames(5);  // aimed, before the attack event
  ASSERT_EQ(hero->enemyTarget.Get(), enemy);
  // Only the state is changed and the health stays, so a hit that still landed would show as a
  // loss.
  enemy->unitHealth->State = GP::UnitState::DEAD;
  const int before = Hp(enemy);
  // 1.2 s is longer than one loop of the clip, so the attack event has passed by now.
  app.RunFrames(60);
  EXPECT_EQ(Hp(enemy), before);
  EXPECT_EQ(manager->heroPool->LiveCount(), 0);  // no flash either
}

struct MuzzleCase {
  int heroId;  // hero 4 holds a weapon in each hand
  int flashes;
};

class HeroMuzzleTest : public HeroField, public ::testing::WithParamInterface<MuzzleCase> {};

TEST_P(HeroMuzzleTest, EachHitFlashesAtTheHandsAndTheFlashGoesBack) {
  GP::HeroController* hero = AddHero(TestHero(GetParam().heroId));
  GP::EnemyActionController* enemy = AddEnemy({2, 3});
  ASSERT_TRUE(app.RunUntil([&] { return Hp(enemy) < 1000; }, 120));
  EXPECT_EQ(manager->heroPool->LiveCount(), GetParam().flashes);
  // The aim is measured from the hand that shoots, not from the hero's own position.
  const float aim = Tavrin::Helpers::Utils::GetDirection(hero->curArrowPos.xy(), {2, 3});
  EXPECT_NEAR(hero->curAngle, aim, 1e-3f);
  // 26 frames are 0.52 s, past the flash but before the next attack event a full second after the
  // first, so no new flash is counted.
  app.RunFrames(26);  // 0.5 s of flash
  EXPECT_EQ(manager->heroPool->LiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Hands, HeroMuzzleTest, ::testing::Values(MuzzleCase{1, 1}, MuzzleCase{4, 2}));

TEST_F(HeroTest, AimOutsideTheLimitsKeepsTheLastAngle) {
  GP::HeroController* hero = AddHero(TestHero(1));
  GP::EnemyActionController* enemy = AddEnemy({2, 3});
  ASSERT_TRUE(app.RunUntil([&] { return Hp(enemy) < 1000; }, 120));
  const float allowed = hero->curAngle;
  enemy->transform().SetPosition({5, 0.2f, 0.2f});  // almost level with the hand: beyond -85
  // The first hit left 990, so falling below that means a second shot landed: the limit holds back
  // the angle, not the damage.
  ASSERT_TRUE(app.RunUntil([&] { return Hp(enemy) < 990; }, 120));
  EXPECT_FLOAT_EQ(hero->curAngle, allowed);
}

}  // namespace
}  // namespace battletest
