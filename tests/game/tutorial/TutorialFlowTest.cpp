/*
 * Checks how the tutorial moves from step to step, what the player sees and can tap meanwhile, and
 * how a step list is read from JSON. The flow tests build a short list through the fixture, start
 * a step by a registered button or by its key, and then compare the current key, the hand, the
 * saved record and the time scale. One test renders a frame and inspects its pixels. The parsing
 * tests use no running game.
 */
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/HandCursor.h"
#include "game/ui/tutorial/TutorialMasked.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace tutorialtest {
namespace {

using Tavrin::Tutorial::HandCursor;
using Tavrin::Tutorial::TutorialMasked;
using Tavrin::Tutorial::TutorialPanel;

HandCursor* Hand() { return Tavrin::UI::UIManager::Instance()->_handCursor.Get(); }

// All three must agree: the button is marked as the tutorial's, the hand is showing, and its
// target is this button's rectangle. A hand that does not exist yet counts as not pointing.
bool PointsAt(const ButtonBase& button) {
  const HandCursor* hand = Hand();
  return button.isInTutorial && hand && hand->gameObject().activeSelf() &&
         hand->Target() == button.gameObject().GetComponent<engine::ui::RectTransform>();
}

TEST_F(TutorialTest, AFreshPlayerGetsTheHandOnTheFirstButtonAtOnceAndOnlyThatButtonAnswers) {
  TutorialManager& tutorial = StartTutorial({Tap("A"), Tap("B")});
  ButtonBase& a = AddButton("A", {0, 0});
  ButtonBase& b = AddButton("B", {0, 400});
  ButtonBase& free = AddButton("", {0, -400});
  // Takes this button out of the tutorial's lock. It reports that it can be clicked, yet a tap
  // still fails because the hand's cover lies over it, so lock and cover are tested apart.
  free.checkTutorial = false;
  // Buttons register on their first frame; the second lets the hand settle on its target.
  app.RunFrames(2);

  EXPECT_EQ(tutorial._curKeyInTutorial, "A");
  EXPECT_TRUE(PointsAt(a));
  EXPECT_FALSE(b.isInTutorial);
  // The hand's cover is over both other buttons: neither answers, and b is locked besides.
  EXPECT_FALSE(b.CanClick());
  EXPECT_TRUE(free.CanClick());
  TapOn(b);
  TapOn(free);
  EXPECT_TRUE(clicked.empty());

  TapOn(a);
  EXPECT_EQ(clicked, std::vector<std::string>{"A"});
  EXPECT_EQ(RecordedKeys(), std::vector<std::string>{"A"});
  EXPECT_EQ(tutorial._curKeyInTutorial, "B");
  // B is already registered and is now the current step, but A was built without checkNextTut, so
  // the hand does not move on by itself.
  EXPECT_FALSE(Hand()->gameObject().activeSelf()) << "the hand goes with its finished step";
}

TEST_F(TutorialTest, TheHoleFitsTheButtonAndATapStepWithoutTextHasNoBubble) {
  StartTutorial({Tap("A")});
  ButtonBase& a = AddButton("A", {120, -300});
  app.RunFrames(2);
  ASSERT_TRUE(PointsAt(a));
  const engine::Rect rect = a.gameObject().GetComponent<engine::ui::RectTransform>()->CanvasRect();
  const engine::Rect hole = Hand()->_tutMask->Hole();
  // The hole is compared with the button's rectangle to within one canvas unit on each side and
  // size.
  EXPECT_NEAR(hole.x, rect.x, 1);
  EXPECT_NEAR(hole.y, rect.y, 1);
  EXPECT_NEAR(hole.width, rect.width, 1);
  EXPECT_NEAR(hole.height, rect.height, 1);
  EXPECT_FALSE(Hand()->_dialog->gameObject().activeSelf());
  EXPECT_TRUE(log.Contains("Target size: (300,140)"));
}

// A phone screen smaller than the canvas puts the hole's edges between output pixels: the cover must
// still be one even shade beside the hole, with no lighter line where it meets the hole's rows.
TEST_F(TutorialTest, TheCoverIsOneEvenShadeBesideTheHoleOnAScaledScreen) {
  engine::RenderSystem& render = app.EnableRendering(720, 1280);
  auto* ground = engine::ui::CreateUiObject("Ground", canvas);
  ground->StretchToParent();
  ground->gameObject().AddComponent<engine::ui::Image>()->shape = engine::ShapeStyle::Solid({200, 210, 220, 255});
  StartTutorial({Tap("A")});
  // The fractional position keeps the hole's edges off whole pixels even before the screen scales
  // the canvas down.
  AddButton("A", {121.3f, -301.7f});
  app.RunFrames(2);
  render.DrawFrame();
  const engine::OffscreenTarget& shot = *render.offscreen();
  const engine::CanvasViewport& view = render.renderer().viewport();
  const engine::Rect hole = Hand()->_tutMask->Hole();
  // One pixel column is examined, 40 canvas units left of the hole. The reference shade comes from
  // the same column at row 20.
  const int x = static_cast<int>(view.CanvasToOutput({hole.x - 40, 0}).x);  // left of the hole and its ring
  const engine::Color shade = shot.Pixel(x, 20);
  // Canvas y grows upwards and output rows grow downwards, so the hole's yMax gives the smaller
  // row. With a button 140 high and 60 added at both ends, the rows cover about 260 canvas units,
  // across both edges of the hole.
  const int top = static_cast<int>(view.CanvasToOutput({0, hole.yMax() + 60}).y);
  const int bottom = static_cast<int>(view.CanvasToOutput({0, hole.y - 60}).y);
  for (int y = top; y <= bottom; ++y) {
    const engine::Color c = shot.Pixel(x, y);
    // The three channel differences are summed, so a total of 3 leaves room for rounding but not
    // for a visible line.
    ASSERT_LE(std::abs(c.r - shade.r) + std::abs(c.g - shade.g) + std::abs(c.b - shade.b), 3) << "row " << y;
  }
  // The bare ground is just as even, so without this check a missing cover would pass the loop.
  // The ground's red is 200 and must have dropped below 120.
  EXPECT_LT(shade.r, 120) << "the cover darkens the ground";
}

// The place to resume follows the newest recorded key that is in the step list. With S1, S2, S3
// and SKILL_HINT recorded, the last key matches no step, so S3 counts and S4 is next. The done
// flag wins over the record: with only S1 recorded it still ends the tutorial.
TEST_F(TutorialTest, TheStepAfterTheNewestRecordedStepIsWhereThePlayerResumes) {
  struct Case {
    const char* name;
    std::vector<std::string> recorded;
    bool allDone;
    std::optional<std::string> current;  // none: the tutorial is over
  };
  const Case cases[] = {
      {"nothing done", {}, false, "S1"},
      {"third step done", {"S1", "S2", "S3"}, false, "S4"},
      // The battle's skill hint writes its own key into the same record.
      {"a hint after the third step", {"S1", "S2", "S3", "SKILL_HINT"}, false, "S4"},
      {"last step done", {"S1", "S2", "S3", "S4", "S5"}, false, std::nullopt},
      {"marked done", {"S1"}, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one player record, so each replaces the items and the flag before its
    // manager is created and reads them.
    Data()->userTutData.items.clear();
    for (const std::string& key : c.recorded) Data()->userTutData.items.push_back({key, 0, "", ""});
    Data()->userTutData.isAllDone = c.allDone;
    TutorialManager& tutorial = StartTutorial({Tap("S1"), Tap("S2"), Tap("S3"), Tap("S4"), Tap("S5")});
    EXPECT_EQ(tutorial.IsAllTutorialCompleted(), !c.current.has_value());
    if (c.current) {
      EXPECT_EQ(tutorial._curKeyInTutorial, *c.current);
    }
    // The frame lets the old manager go before the next case creates its own.
    engine::Destroy(&tutorial.gameObject());
    app.RunFrames(1);
  }
}

TEST_F(TutorialTest, AButtonAheadOfTheFlowWaitsAndGetsTheHandWhenCheckNextTutReachesIt) {
  StartTutorial({Tap("A", true), Tap("B")});
  ButtonBase& a = AddButton("A", {0, 0});
  ButtonBase& b = AddButton("B", {0, 400});
  app.RunFrames(2);
  EXPECT_FALSE(b.isInTutorial);
  // B registered earlier and was left waiting. Finishing A with checkNextTut set looks B up at
  // once, so the hand is there without B registering again.
  TapOn(a);
  EXPECT_TRUE(PointsAt(b));
}

// A key belongs to the button that registered it first. When that one is destroyed the key becomes
// free for a new arrival; the second button, still on the canvas, had its turn on its first frame
// and does not inherit it.
TEST_F(TutorialTest, ASecondButtonWithARegisteredKeyIsIgnoredUntilTheFirstIsGone) {
  TutorialManager& tutorial = StartTutorial({Tap("A"), Tap("B")});
  ButtonBase& first = AddButton("B", {0, 0});
  AddButton("B", {0, 400});
  app.RunFrames(2);
  EXPECT_EQ(tutorial._dicButtons.at("B").Get(), &first);

  engine::Destroy(&first.gameObject());
  app.RunFrames(1);
  ButtonBase& third = AddButton("B", {0, -400});
  app.RunFrames(2);
  EXPECT_EQ(tutorial._dicButtons.at("B").Get(), &third);
}

TEST_F(TutorialTest, FinishingAStepByAnotherKeyChangesNothing) {
  TutorialManager& tutorial = StartTutorial({Tap("A"), Tap("B")});
  ButtonBase& a = AddButton("A");
  app.RunFrames(2);
  // The key given must be the current one. A mismatch is logged, and the record, the current key
  // and the hand all stay as they were.
  tutorial.OnCurTutorialDone("B");
  EXPECT_TRUE(log.Contains("OnCurTutorialDone => wrong key | B != A"));
  EXPECT_TRUE(RecordedKeys().empty());
  EXPECT_EQ(tutorial._curKeyInTutorial, "A");
  EXPECT_TRUE(PointsAt(a));
}

TEST_F(TutorialTest, TheLastStepEndsTheTutorialForGoodAndFreesEveryButton) {
  TutorialManager& tutorial = StartTutorial({Tap("A")});
  ButtonBase& a = AddButton("A", {0, 0});
  ButtonBase& other = AddButton("Other", {0, 400});
  app.RunFrames(2);
  // Other belongs to no step but is locked all the same while the tutorial runs; its click goes
  // through only after the last step.
  EXPECT_FALSE(other.CanClick());
  TapOn(a);

  EXPECT_TRUE(tutorial.IsAllTutorialCompleted());
  EXPECT_TRUE(Data()->userTutData.isAllDone);
  EXPECT_EQ(Data()->userTutData.lastCompletedKey, "A");
  EXPECT_EQ(events, std::vector<std::string>{"tutorial_flow_completed"});
  TapOn(other);
  EXPECT_EQ(clicked, (std::vector<std::string>{"A", "Other"}));
}

TEST_F(TutorialTest, ADelayedDialogOpensOnRealTimeWhileTheGameStandsStill) {
  TutorialManager& tutorial = StartTutorial({Talk("D", {"Hello"}, 1.5f)});
  // Game time is stopped before the dialog is asked for, so only real time can use up the delay.
  // With 1.5 seconds set, the panel exists but is hidden after 1.4 and is open after 1.6.
  engine::Time::SetTimeScale(0);
  tutorial.CheckTutorial("D");
  app.RunSeconds(1.4);
  ASSERT_NE(tutorial._tutPanel.Get(), nullptr);
  EXPECT_FALSE(tutorial._tutPanel->_canvas->enabled());
  app.RunSeconds(0.2);
  EXPECT_TRUE(tutorial._tutPanel->_canvas->enabled());
  EXPECT_EQ(tutorial._tutPanel->FullLine(), "Hello");
  engine::Time::SetTimeScale(1);
}

TEST_F(TutorialTest, ADialogOfThreeLinesTakesThreeTapsAndTheLastReportsTheStepDone) {
  TutorialManager& tutorial = StartTutorial({Talk("D", {"One", "Two", "Three"}, 0, true), Tap("E")});
  tutorial.CheckTutorial("D");
  // With no delay the panel opens and the pause takes hold inside CheckTutorial, so both can be
  // read before a frame runs.
  TutorialPanel& panel = *tutorial._tutPanel;
  EXPECT_EQ(engine::Time::TimeScale(), 0) << "the step pauses the game";
  for (const char* line : {"One", "Two", "Three"}) {
    // Typing goes on although the time scale is 0. The line must be complete before the tap, or
    // the tap would only finish it and three taps would not be enough.
    app.RunSeconds(0.5);  // typed out
    EXPECT_EQ(panel._txtDialogContent->text, line);
    // The record is still empty while each line shows, the third included: only the tap that
    // closes the last line reports the step done and lets the game run again.
    EXPECT_TRUE(RecordedKeys().empty());
    TapOn(*panel._btnNext);
  }
  EXPECT_EQ(RecordedKeys(), std::vector<std::string>{"D"});
  EXPECT_EQ(tutorial._curKeyInTutorial, "E");
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(TutorialTest, ATapWhileALineTypesShowsItWholeInsteadOfGoingOn) {
  TutorialManager& tutorial = StartTutorial({Talk("D", {"A line long enough to be typed for a while", "Next"})});
  tutorial.CheckTutorial("D");
  app.RunFrames(3);
  TutorialPanel& panel = *tutorial._tutPanel;
  // After three frames only part of the line is typed, which makes the next tap one that completes
  // it.
  EXPECT_LT(panel._txtDialogContent->text.size(), panel.FullLine().size());
  TapOn(*panel._btnNext);
  EXPECT_EQ(panel._txtDialogContent->text, "A line long enough to be typed for a while");
}

// A dialog without lines has nothing to tap, so nothing reports it done: the step stays current, E
// is not reached, and the requested pause is not applied because it would have no end.
TEST_F(TutorialTest, ADialogWithoutLinesShowsNothingPausesNothingAndNeverEnds) {
  TutorialManager& tutorial = StartTutorial({Talk("D", {}, 0, true), Tap("E")});
  tutorial.CheckTutorial("D");
  app.RunFrames(5);
  EXPECT_FALSE(tutorial._tutPanel->_canvas->enabled());
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(tutorial._curKeyInTutorial, "D");
}

TEST_F(TutorialTest, AKeyWithoutAStepOrAButtonIsALogLine) {
  TutorialManager& tutorial = StartTutorial({Tap("A"), Tap("B")});
  tutorial.CheckTutorial("NOPE");
  // B has a step but no button on the canvas, so it gets past the step lookup and stops at the
  // button lookup, while NOPE already fails at the first.
  tutorial.CheckTutorial("B");
  EXPECT_TRUE(log.Contains("_curTut is null"));
  EXPECT_TRUE(log.Contains("B not found in dictionary!"));
  EXPECT_TRUE(RecordedKeys().empty());
}

// A missing type reads as Dialog. An unknown name or number throws out_of_range, and a top level
// that is not an object throws invalid_argument.
TEST(TutorialDataTest, TheStepListReadsTypesByNameOrNumberAndRefusesOthers) {
  const TutorialData data = TutorialData::FromJson(
      R"({"version": "1", "steps": [{"eventKey": "A"}, {"eventKey": "B", "type": "Tap"}, {"eventKey": "C", "type": 2}]})");
  ASSERT_EQ(data.steps.size(), 3u);
  EXPECT_EQ(data.steps[0].type, TutorialType::Dialog);
  EXPECT_EQ(data.steps[1].type, TutorialType::Tap);
  EXPECT_EQ(data.steps[2].type, TutorialType::Drag);
  // The result points into the list itself, so it holds only as long as the steps are neither
  // changed nor destroyed.
  EXPECT_EQ(data.GetNextStep("A"), &data.steps[1]);
  EXPECT_EQ(data.GetNextStep("C"), nullptr);
  EXPECT_TRUE(data.IsLastStep("C"));
  EXPECT_THROW(TutorialData::FromJson(R"({"steps": [{"type": 3}]})"), std::out_of_range);
  EXPECT_THROW(TutorialData::FromJson(R"({"steps": [{"type": "Swipe"}]})"), std::out_of_range);
  EXPECT_THROW(TutorialData::FromJson("[]"), std::invalid_argument);
}

TEST(TutorialDataTest, TheShippedStepListReadsAndEveryTapStepHasItsBubbleText) {
  const engine::Resources resources;
  const std::optional<std::string> text = resources.LoadText(TutorialManager::STEPS_FILE);
  ASSERT_TRUE(text);
  const TutorialData data = TutorialData::FromJson(*text);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(data.steps.empty());
  for (const TutorialStep& step : data.steps)
    if (step.type == TutorialType::Tap) {
      EXPECT_FALSE(step.tutorialtext.empty()) << step.eventKey;
    }
}

}  // namespace
}  // namespace tutorialtest
