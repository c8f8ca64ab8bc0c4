// Casting skills on the real battle scene with a finger: the button, the slow
// motion of aiming, the release, and what each hero kind's skill hits.
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/battle/skills/HeroKinds.h"
#include "game/battle/skills/SkillDirectionGuide.h"
#include "tests/game/battle/skills/SkillFixture.h"

namespace battletest {
namespace {

// Walks one cast through all its states. The press opens the guide and drops the time scale to
// 0.2, dragging moves the aim, and the lift restores the time scale, starts the skill and restarts
// the cooldown. Damage comes later, once the game has run on.
TEST_F(SkillTest, ACastFromPressToReleaseHitsTheEnemiesInTheBlastAndRestartsTheCooldown) {
  StartBattle({3}, 3);
  HeroController& hero = Hero();
  SkillButton& button = *hero.skillBtn;
  EXPECT_TRUE(button.isCoolingDown);  // every hero starts cooling
  button.ClearCoolDown();
  const engine::Vec2 target{0, 3};
  std::vector<EnemyActionController*> enemies = Living();
  Place(*enemies[0], target);
  // The offset is sqrt(1.5² + 1²), about 1.8 from the aimed point, so this enemy is inside the
  // blast without standing at its centre.
  Place(*enemies[1], target + engine::Vec2{1.5f, 1});
  Place(*enemies[2], target + engine::Vec2{-3.5f, 0});  // outside the 2.5 blast
  // Health is read after the placing and before the press, because SkillHits works from the loss
  // since this moment.
  const std::vector<int> before = Health();

  PressSkill(hero);
  EXPECT_TRUE(hero.IsShowingSkillGuide());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  DragTo(Screen(target));
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  EXPECT_NEAR(hero._skill01Guide->GetTargetPos().x, target.x, 0.05f);
  EXPECT_NEAR(hero._skill01Guide->GetTargetPos().y, target.y, 0.05f);
  Lift(Screen(target));
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_FALSE(hero.IsShowingSkillGuide());
  EXPECT_TRUE(hero.IsUsingSkill());
  EXPECT_TRUE(button.isCoolingDown);
  EXPECT_FALSE(button.CanSkill());

  app.RunSeconds(2.5);  // the skill clip's release, the shell's drop, the burst
  EXPECT_EQ(SkillHits(before, hero), (std::vector<int>{1, 1, 0}));
  EXPECT_FALSE(hero.IsUsingSkill());
  // curTime counts up from zero at the lift, so about 2.5 seconds have built up here. The fill
  // below 1 shows that the cooldown has not finished yet.
  EXPECT_GT(button.curTime, 2.0f);
  EXPECT_LT(button.imgFill->fillAmount, 1.0f);
}

// One row of the table below. hits runs parallel to enemies and the two health lists are compared
// whole, so both vectors need the same length and order.
struct KindCase {
  int hero;
  std::vector<engine::Vec2> enemies;  // relative to the aimed point
  std::vector<int> hits;              // skill hits each enemy takes
  double seconds;                     // until everything has landed
};

class SkillKindTest : public SkillTest, public ::testing::WithParamInterface<KindCase> {};

// Places enemies around one aimed point, casts there and counts hits by the health each enemy
// lost. A skill that strikes repeatedly shows up as a count above one, so the waiting time must
// cover its last strike.
TEST_P(SkillKindTest, EachKindHitsWhatItsEffectCovers) {
  const KindCase& c = GetParam();
  StartBattle({c.hero}, static_cast<int>(c.enemies.size()));
  HeroController& hero = Hero();
  hero.skillBtn->ClearCoolDown();
  // The aim shares the hero's x, so the shot goes straight up the field. That is what puts an
  // enemy at offset {0, 3} on the arrow's line and one at {2, 0} beside it.
  const engine::Vec2 target{hero.transform().GetPosition().x, 3};
  std::vector<EnemyActionController*> enemies = Living();
  for (std::size_t i = 0; i < enemies.size(); ++i) Place(*enemies[i], target + c.enemies[i]);
  const std::vector<int> before = Health();
  CastAt(hero, target);
  app.RunSeconds(c.seconds);
  EXPECT_EQ(SkillHits(before, hero), c.hits);
}

// Each row sets enemies on both sides of a reach. For hero 5, for example, the offset of 2.4 is
// hit and the one of 3.2 is not. The row for hero 4 waits 10 seconds because its shells land one
// after another.
INSTANTIATE_TEST_SUITE_P(Kinds, SkillKindTest,
                         ::testing::Values(
                             // The arrow flies through everything on its line to the field's edge.
                             KindCase{1, {{0, 0}, {0, 3}, {2, 0}}, {1, 1, 0}, 2.5},
                             // The cloud of radius 2 ticks five times.
                             KindCase{2, {{0, 0}, {1.8f, 0}, {3, 0}}, {5, 5, 0}, 3.0},
                             KindCase{3, {{0, 0}, {0, 2.4f}, {0, 3.2f}}, {1, 1, 0}, 2.5},
                             // Eight shells fall within 1.5 by 1 of the point: each one reaches its centre.
                             KindCase{4, {{0, 0}, {6, 0}}, {8, 0}, 10.0},
                             KindCase{5, {{0, 0}, {-2.4f, 0}, {-3.2f, 0}}, {1, 1, 0}, 2.5}),
                         [](const ::testing::TestParamInfo<KindCase>& kind) {
                           // Names each case after its hero, as in Hero04. gtest requires unique
                           // names, so a second row for the same hero would need something more in
                           // its name.
                           return "Hero0" + std::to_string(kind.param.hero);
                         });

// ClearCoolDown is left out on purpose here: a hero starts the battle cooling, so the press must
// be refused, time must keep its normal speed and the later lift must have nothing to cast.
TEST_F(SkillTest, ACoolingButtonOpensNothing) {
  StartBattle({3}, 1);
  PressSkill(Hero());
  EXPECT_FALSE(Hero().IsShowingSkillGuide());
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  Lift({540, 200});
  EXPECT_FALSE(Hero().IsUsingSkill());
}

// Slot 0 is left cooling and is only measured, while slot 1 is made ready so that its aiming can
// slow the game.
TEST_F(SkillTest, TheCooldownRunsOnGameTimeAndSlowsWhileAiming) {
  StartBattle({3, 1}, 1);
  SkillButton& slow = *Hero(0).skillBtn;
  Hero(1).skillBtn->ClearCoolDown();
  const float before = slow.curTime;
  PressSkill(Hero(1));
  app.RunSeconds(1);
  EXPECT_NEAR(slow.curTime - before, 0.2f, 0.03f);  // a fifth of the real second
  // The lift ends the slow motion, so the next real second counts in full: 0.2 + 1 = 1.2. The
  // wider tolerance leaves room for the single frames that the press and the lift run themselves.
  Lift(Centre(*Hero(1).skillBtn));
  app.RunSeconds(1);
  EXPECT_NEAR(slow.curTime - before, 1.2f, 0.05f);
}

TEST_F(SkillTest, LiftingTheFingerOverAControlStillCastsButDraggingOverOneDoesNotAim) {
  StartBattle({3, 5}, 1);
  HeroController& hero = Hero(0);
  hero.skillBtn->ClearCoolDown();
  PressSkill(hero);
  DragTo(Screen({0, 2}));
  // The aim is stored after a drag over the open field, so the exact comparison below shows that
  // the drag onto the other button changed nothing.
  const engine::Vec3 aimed = hero._skill01Guide->GetTargetPos();
  const engine::Vec2 otherButton = Centre(*Hero(1).skillBtn);  // a control of the HUD
  DragTo(otherButton);
  EXPECT_EQ(hero._skill01Guide->GetTargetPos(), aimed);
  Lift(otherButton);
  EXPECT_TRUE(hero.IsUsingSkill());
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_FALSE(Hero(1).IsShowingSkillGuide());  // that button was never pressed
}

TEST_F(SkillTest, TheArrowGuideTurnsOnlyWithinItsLimits) {
  StartBattle({1}, 1);
  HeroController& hero = Hero();
  hero.skillBtn->ClearCoolDown();
  // The drags below are measured from the guide's own position, so the expected angles do not
  // depend on where the hero stands.
  const engine::Vec3 from = hero._skill01Guide->transform().GetPosition();
  PressSkill(hero);
  DragTo(Screen({from.x + 4, from.y + 4}));  // 45 degrees to the right: -45
  EXPECT_NEAR(hero._skill01Guide->transform().GetRotation(), -45, 0.5f);
  DragTo(Screen({from.x + 4, from.y - 0.2f}));  // below the horizon: beyond -85
  // A turn past the limit is ignored, not clamped. This point lies about 93 degrees to the right
  // of straight up, yet the guide stays at -45 and does not move on to -85.
  EXPECT_NEAR(hero._skill01Guide->transform().GetRotation(), -45, 0.5f);
  Lift(Screen({from.x + 4, from.y - 0.2f}));
  EXPECT_TRUE(hero.IsUsingSkill());
}

// Both guides are open when the battle is won, and normal speed returns at once although the
// finger is still down. The kinds differ only at the lift: hero 1 casts nothing, hero 3 still
// casts.
TEST_F(SkillTest, AVictoryClosesAnArrowGuideWithoutCastingButAnOpenDragGuideStillCasts) {
  struct Case {
    int hero;
    bool castsOnLift;
  };
  for (const Case c : {Case{1, false}, Case{3, true}}) {
    SCOPED_TRACE(c.hero);
    StartBattle({c.hero}, 1);
    HeroController& hero = Hero();
    hero.skillBtn->ClearCoolDown();
    PressSkill(hero);
    DragTo(Screen({0, 2}));
    KillAll();  // the last enemy falls: victory
    // The victory is handled within this frame, before the finger lifts. Without it the lift would
    // come first and cast with either guide.
    app.RunFrames(1);
    EXPECT_TRUE(Won());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(hero.IsUsingSkill());
    Lift(Screen({0, 2}));
    EXPECT_EQ(hero.IsUsingSkill(), c.castsOnLift);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
  }
}

TEST_F(SkillTest, ARainRefusesANewOneWhileItFalls) {
  StartBattle({4}, 1);
  // The cast to a reference throws if slot 0 holds another kind, so a wrong squad fails here and
  // not further down.
  auto& hero = dynamic_cast<Hero04&>(Hero());
  engine::LogCapture log;
  // The event is raised directly, without button or guide, twice with no frame between. The first
  // call starts the rain, and the second finds it still running and only logs.
  hero.OnSkill1Event();
  hero.OnSkill1Event();
  EXPECT_EQ(log.Count("_isSkillInProcessing is true"), 1u);
  EXPECT_TRUE(hero._isSkillInProcessing);
  app.RunSeconds(9);
  EXPECT_FALSE(hero._isSkillInProcessing);
  // The flag alone would not show that the shells are gone. A live count of zero means that the
  // pool has none of this skill's objects still in use.
  EXPECT_EQ(manager->heroPool->LiveCount(hero.GetSkillPrefab()->name), 0);
}

TEST_F(SkillTest, AReadySkillShowsItsHintOnceAndRecordsIt) {
  StartBattle({3}, 1);
  HeroController& hero = Hero();
  hero.ignoreTutorial = false;
  hero.tutorialKey = "TUT_SKILL_3";
  // The cooldown has to run out by itself here, since the hint belongs to the moment when the
  // skill becomes ready.
  ASSERT_TRUE(app.RunUntil([&] { return hero.skillBtn->CanSkill(); }, 60 * 12));
  EXPECT_TRUE(data->userTutData.IsTutCompleted("TUT_SKILL_3"));
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  EXPECT_TRUE(hero.skillBtn->imgGlow->gameObject().activeSelf());

  CastAt(hero, {0, 2});  // the cast ends the slow motion; the next ready skill shows no hint
  ASSERT_TRUE(app.RunUntil([&] { return hero.skillBtn->CanSkill(); }, 60 * 12));
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(SkillTest, AReviveMakesEverySkillReadyAtOnce) {
  StartBattle({3, 5}, 1);
  // The damage is one more than the wall has left, so it falls whatever its health. The skills are
  // then checked with no frame in between, which rules out a cooldown that merely ran out.
  manager->baseWall->TakeHit({false, manager->baseWall->curHP + 1});
  manager->ContinueGame(true);
  for (std::size_t slot = 0; slot < 2; ++slot) EXPECT_TRUE(Hero(slot).skillBtn->CanSkill());
}

}  // namespace
}  // namespace battletest
