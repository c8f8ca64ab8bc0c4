// The battle teaching its verbs as the tutorial's steps, on the real battle scene with a tutorial on a step
// list of the battle's own steps: each waits with its words shown, a touch that is not the verb leaves it
// waiting, and the verb itself (a strike landing, an arrow at the held point, a cast) finishes it.
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/heroes/BowController.h"
#include "game/battle/heroes/HeroController.h"
#include "game/battle/hud/FieldLessons.h"
#include "game/battle/projectiles/AttackingTap.h"
#include "game/battle/skills/SkillButton.h"
#include "game/battle/skills/SkillButtonBar.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/HandCursor.h"
#include "game/ui/tutorial/TutorialMasked.h"
#include "tests/game/battle/BattleFixture.h"

namespace battletest {
namespace {

using Lesson = FieldLessons::Lesson;
using Tavrin::Tutorial::HandCursor;
using Tavrin::Tutorial::TutorialKeys;
using Tavrin::Tutorial::TutorialManager;
using Tavrin::Tutorial::TutorialStep;
using Tavrin::Tutorial::TutorialType;

TutorialStep Step(std::string_view key, TutorialType type, std::string_view text = "", bool pause = false) {
  TutorialStep step;
  step.eventKey = std::string(key);
  step.type = type;
  step.tutorialtext = std::string(text);
  step.pauseGame = pause;
  return step;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) { return engine::Rect::Intersect(a, b).width > 0; }

engine::Rect RectOf(const engine::Component& control) {
  return control.gameObject().GetComponent<engine::ui::RectTransform>()->CanvasRect();
}

class LessonsTest : public BattleTest {
 protected:
  /// The tutorial on these steps, then "NEXT"; and the battle on a wave of grunts walking in, with `heroes`.
  void Start(std::vector<TutorialStep> steps, const std::vector<int>& heroes = {}) {
    if (!steps.empty()) {
      steps.push_back(Step("NEXT", TutorialType::Tap));
      Tavrin::Tutorial::TutorialData list;
      list.steps = std::move(steps);
      tutorial = TutorialManager::Create(std::move(list));
    }
    Squad(heroes);
    BattleTest::Start(Level({Wave({1, 1, 1})}));
  }
  FieldLessons& Lessons() const { return *FieldLessons::Current(); }
  bool RunUntilShown(Lesson lesson, double seconds = 60) {
    return app.RunUntil([&] { return Lessons().Showing() == lesson; }, static_cast<int>(seconds * 60));
  }
  static HandCursor& Hand() { return *Tavrin::UI::UIManager::Instance()->_handCursor; }
  bool Done(std::string_view key) const { return data->userTutData.IsTutCompleted(key); }
  /// The hand's words are the step's text in the player's language, not its key.
  static void ExpectWords(std::string_view term) {
    const std::string& words = Hand()._txtDialog->text;
    EXPECT_EQ(words, engine::Localization::Shared().Get(term));
    EXPECT_NE(words, term);
    EXPECT_TRUE(Hand()._dialog->gameObject().activeInHierarchy());
  }

  TutorialManager* tutorial = nullptr;
};

TEST_F(LessonsTest, TheStrikeStepHoldsTheBattleStillUntilATapOnTheLitEnemyStrikesIt) {
  Start({Step(TutorialKeys::TAP_ENEMY, TutorialType::TapEnemy, "TUT_TAP_ENEMY", true)});
  ASSERT_TRUE(RunUntilShown(Lesson::Strike));
  app.RunSeconds(1);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  ExpectWords("TUT_TAP_ENEMY");
  // The hole is over the enemy a tap shot goes for, and the words are beside it.
  AttackingTap& tap = *Lessons().tap;
  const EnemyActionController* enemy = manager->GetClosestEnemy(tap.transform(), AttackingTap::RANGE);
  ASSERT_NE(enemy, nullptr);
  const engine::Rect hole = Hand()._tutMask->Hole();
  EXPECT_TRUE(hole.Contains(manager->mainCam->WorldToScreen(enemy->transform().GetPosition())));
  EXPECT_FALSE(Overlap(Hand()._dialog->CanvasRect(), hole));

  // A tap off the enemy lands on the cover: nothing is fired and the battle waits on.
  app.Tap({hole.Center().x, hole.y - 400});
  app.RunSeconds(1);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_EQ(tap.Strikes(), 0);
  EXPECT_FALSE(Done(TutorialKeys::TAP_ENEMY));

  // The tap on it fires; the battle runs while the shot flies, and its strike finishes the step.
  app.Press(hole.Center());
  app.RunFrames(1);
  EXPECT_FALSE(Done(TutorialKeys::TAP_ENEMY)) << "a touch is not yet a strike";
  app.Release(hole.Center());
  ASSERT_TRUE(app.RunUntil([&] { return Done(TutorialKeys::TAP_ENEMY); }, 60));
  EXPECT_EQ(tap.Strikes(), 1);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(Lessons().Showing(), Lesson::None);
  EXPECT_FALSE(Hand().gameObject().activeSelf());
  EXPECT_FALSE(Lessons()._enemyTarget->gameObject().activeSelf());
  EXPECT_EQ(tutorial->_curKeyInTutorial, "NEXT");
}

TEST_F(LessonsTest, TheHoldStepWaitsUntilAFingerHeldOnTheFieldHasTheBowShootThere) {
  Start({Step(TutorialKeys::HOLD_BOW, TutorialType::Hold, "TUT_HOLD_BOW", true)});
  ASSERT_TRUE(RunUntilShown(Lesson::Hold));
  app.RunSeconds(1);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  ExpectWords("TUT_HOLD_BOW");
  // The whole field is lit; the hand holds on a spot in it, and the words do not cover the spot.
  const engine::Rect field = Lessons()._field->CanvasRect();
  const engine::Rect spot = Lessons()._holdSpot->CanvasRect();
  EXPECT_EQ(Hand()._tutMask->Hole(), field);
  EXPECT_TRUE(field.Contains(spot.Center()));
  EXPECT_GT(field.height, 3 * spot.height);
  EXPECT_FALSE(Overlap(Hand()._dialog->CanvasRect(), spot));

  // A tap is not a hold: the bow gets no time to turn and shoot.
  BowController& bow = *Lessons().bow;
  app.Tap(spot.Center());
  app.RunSeconds(1);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_FALSE(Done(TutorialKeys::HOLD_BOW));

  // Held on the field beside the spot: the battle runs, the bow turns to the finger, and the arrow it looses
  // there finishes the step.
  const engine::Vec2 at = spot.Center() + engine::Vec2{spot.width, 0};
  app.Press(at);
  ASSERT_TRUE(app.RunUntil([&] { return Done(TutorialKeys::HOLD_BOW); }, 60 * 3));
  EXPECT_EQ(bow.ShotsAtFinger(), 1);
  EXPECT_TRUE(bow.FollowsFinger());
  const engine::Vec3 held = manager->mainCam->ScreenToWorld(at);
  EXPECT_NEAR(bow._target.x, held.x, 0.01f);
  EXPECT_NEAR(bow._target.y, held.y, 0.01f);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(Lessons().Showing(), Lesson::None);
  app.Release(at);
  app.RunFrames(2);
  EXPECT_EQ(tutorial->_curKeyInTutorial, "NEXT");
}

// The tutorial's cast step, and the skill hint a player without that step gets once: the same lesson.
class SkillLessonTest : public LessonsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SkillLessonTest, ASkillLessonWaitsInSlowMotionAndOnlyADragOntoTheFieldCasts) {
  const bool inTutorial = GetParam();
  Start(inTutorial ? std::vector{Step(TutorialKeys::CAST_SKILL, TutorialType::Drag, "TUT_DRAG_SKILL")}
                   : std::vector<TutorialStep>{},
        {1});
  HeroController& hero = *manager->_heroControllers.at(0);
  SkillButton& button = *hero.skillBtn;
  ASSERT_TRUE(RunUntilShown(Lesson::Skill));
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), FieldLessons::SKILL_SLOW_MOTION);
  EXPECT_TRUE(Done(SkillButtonBar::SKILL_HINT_KEY)) << "the hint shows once in a player's life";
  ExpectWords(SkillButtonBar::SKILL_HINT_TEXT);
  EXPECT_EQ(Hand().Target(), button.gameObject().GetComponent<engine::ui::RectTransform>());
  EXPECT_FALSE(Hand()._tutMask->gameObject().activeSelf()) << "nothing covers the field the finger goes to";

  // A plain tap on the button opens the guide and closes it again: no cast, and the lesson waits on.
  const engine::Vec2 centre = RectOf(button).Center();
  app.Tap(centre);
  app.RunFrames(3);
  EXPECT_FALSE(hero.IsUsingSkill());
  EXPECT_FALSE(hero.IsShowingSkillGuide());
  EXPECT_TRUE(button.CanSkill());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), FieldLessons::SKILL_SLOW_MOTION);
  EXPECT_EQ(Lessons().Showing(), Lesson::Skill);
  EXPECT_TRUE(Hand().gameObject().activeSelf());

  // Pressed, dragged onto the field and let go: the cast, and the lesson is over.
  app.Press(centre);
  app.RunFrames(1);
  EXPECT_TRUE(hero.IsShowingSkillGuide());
  engine::Vec2 at = centre;
  for (int step = 0; step < 6; ++step, app.RunFrames(1)) app.Move(at = at + engine::Vec2{0, 120});
  EXPECT_FALSE(Hand().gameObject().activeSelf()) << "no hand in the way of the aim";
  app.Release(at);
  app.RunFrames(2);
  EXPECT_TRUE(hero.IsUsingSkill());
  EXPECT_EQ(Lessons().Showing(), Lesson::None);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(Done(TutorialKeys::CAST_SKILL), inTutorial);
  if (inTutorial) {
    EXPECT_EQ(tutorial->_curKeyInTutorial, "NEXT");
  }

  // Taught: the next time a plain tap casts at once, with no lesson.
  ASSERT_TRUE(app.RunUntil([&] { return !hero.IsUsingSkill(); }, 60 * 5));
  button.ClearCoolDown();
  app.Tap(centre);
  app.RunFrames(2);
  EXPECT_TRUE(hero.IsUsingSkill());
  EXPECT_EQ(Lessons().Showing(), Lesson::None);
}

INSTANTIATE_TEST_SUITE_P(Steps, SkillLessonTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& in) {
  return in.param ? std::string("TheTutorialsCastStep") : std::string("TheHintOutsideTheTutorial");
});

}  // namespace
}  // namespace battletest
