/*
 * Plays the tutorial's flow on a headless app: a test starts a manager on a short step list, adds
 * buttons whose keys match steps, then taps them and compares the current key, the player's record
 * and the hand. A button has to start before the hand can find it, so frames are run between
 * adding one and checking it. The record and the game progress live in the player's data, and a
 * start reads both, so tests that need them fill them in before starting. The battle's steps go
 * through the manager without a button. The step list's reader is tested apart from all this, on
 * JSON text alone.
 */
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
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
using Tavrin::Tutorial::TutorialGoal;
using Tavrin::Tutorial::TutorialMasked;
using Tavrin::Tutorial::TutorialPanel;

// Looked up afresh on each call and may be null, which PointsAt and the battle step test allow
// for; the tests that use it directly have a tap step on show by then.
HandCursor* Hand() { return Tavrin::UI::UIManager::Instance()->_handCursor.Get(); }

// The hand object outlives a finished step and is only hidden, so an old target proves nothing:
// the button's flag, the active hand and the target must all agree.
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
  free.checkTutorial = false;
  app.RunFrames(2);

  EXPECT_EQ(tutorial._curKeyInTutorial, "A");
  EXPECT_TRUE(PointsAt(a));
  EXPECT_FALSE(b.isInTutorial);
  // The hand's cover is over both other buttons: neither answers, and b is locked besides.
  EXPECT_FALSE(b.CanClick());
  // This button carries no key and opts out of the tutorial's lock, so CanClick stays true; only
  // the cover can stop its tap, which is why the test also taps it and looks at what was clicked.
  EXPECT_TRUE(free.CanClick());
  TapOn(b);
  TapOn(free);
  EXPECT_TRUE(clicked.empty());

  TapOn(a);
  EXPECT_EQ(clicked, std::vector<std::string>{"A"});
  EXPECT_EQ(RecordedKeys(), std::vector<std::string>{"A"});
  EXPECT_EQ(tutorial._curKeyInTutorial, "B");
  // B is current and its button is there, yet the hand does not move on to it: step A was made
  // without checkNextTut, so finishing it does not look for the next button.
  EXPECT_FALSE(Hand()->gameObject().activeSelf()) << "the hand goes with its finished step";
}

TEST_F(TutorialTest, TheHoleFitsTheButtonAndATapStepWithoutTextHasNoBubble) {
  StartTutorial({Tap("A")});
  ButtonBase& a = AddButton("A", {120, -300});
  app.RunFrames(2);
  ASSERT_TRUE(PointsAt(a));
  const engine::Rect rect = a.gameObject().GetComponent<engine::ui::RectTransform>()->CanvasRect();
  // Both rectangles are in canvas units, so they compare directly; the button is placed off centre
  // so that a hole left in the middle would not pass.
  const engine::Rect hole = Hand()->_tutMask->Hole();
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
  // One flat, light colour under the cover, so a difference between two pixels of a column can
  // only come from what is drawn over it.
  ground->gameObject().AddComponent<engine::ui::Image>()->shape = engine::ShapeStyle::Solid({200, 210, 220, 255});
  StartTutorial({Tap("A")});
  // The fractions, together with the screen's scale, put the hole's edges between output pixels.
  AddButton("A", {121.3f, -301.7f});
  app.RunFrames(2);
  render.DrawFrame();
  const engine::OffscreenTarget& shot = *render.offscreen();
  const engine::CanvasViewport& view = render.renderer().viewport();
  const engine::Rect hole = Hand()->_tutMask->Hole();
  const int x = static_cast<int>(view.CanvasToOutput({hole.x - 40, 0}).x);  // left of the hole and its ring
  // The reference is taken near the top of the same column, far from the rows the hole spans.
  const engine::Color shade = shot.Pixel(x, 20);
  const int top = static_cast<int>(view.CanvasToOutput({0, hole.yMax() + 60}).y);
  const int bottom = static_cast<int>(view.CanvasToOutput({0, hole.y - 60}).y);
  // The scan starts 60 units above the hole and ends 60 below it, so it crosses the rows of both
  // horizontal edges. The three channel differences are added up, and a sum of 3 leaves room for
  // rounding but not for a visible line.
  for (int y = top; y <= bottom; ++y) {
    const engine::Color c = shot.Pixel(x, y);
    ASSERT_LE(std::abs(c.r - shade.r) + std::abs(c.g - shade.g) + std::abs(c.b - shade.b), 3) << "row " << y;
  }
  // A missing cover would pass the loop too, as the bare ground is just as even; its red of 200
  // would fail here.
  EXPECT_LT(shade.r, 120) << "the cover darkens the ground";
}

/// The shape of the shipped list: a level to win, a lead-in, a step only reached through it, one a start does itself.
std::vector<TutorialStep> StepsWithGoals() {
  TutorialStep won = Tap("S2");
  // The goal's values are kind, chapter, level and hero; those the kind does not use stay 0.
  won.doneWhen = TutorialGoal{TutorialGoal::Kind::WonLevel, 1, 1, 0};
  TutorialStep recruit = Tap("S4", true);
  recruit.doneWhen = TutorialGoal{TutorialGoal::Kind::OwnsHero, 0, 0, 1};
  // The button of S4 appears only after S3 is done, so a start that lands on S4 has to go back to
  // S3 or the player would have nothing to tap.
  recruit.resumeAt = "S3";
  TutorialStep home = Tap("S5", true);
  // This counts for a start only: a flow that reaches S5 while running still shows it.
  home.doneByStart = true;
  return {Tap("S1"), won, Tap("S3"), recruit, home, Tap("S6")};
}

// An existing level entry is changed in place, and one is added only for a win, so a player who
// never won may have no entry at all.
void SetProgress(bool won11, bool ownsHero1) {
  DataManager& data = *DataManager::Current();
  if (Tavrin::Data::UserChapter* level = data.userChapters.GetChapter(1, 1))
    level->starNormal = won11 ? 3 : 0;
  else if (won11)
    data.userChapters.Add({1, 1, 3}, false);
  // Emptied first, so that repeated calls neither keep an earlier case's hero nor recruit the same
  // one twice.
  data.userHeroes.heroes.clear();
  if (ownsHero1) data.userHeroes.Recruit(1);
}

TEST_F(TutorialTest, AStartResumesOnTheFirstStepNotDoneByItsGoalOrTheRecordAndGoesBackForAStepOnlyReachedOnTheWay) {
  struct Case {
    const char* name;
    std::vector<std::string> recorded;
    bool won11, ownsHero1, allDone;
    std::optional<std::string> current;      // none: the tutorial is over
    std::vector<std::string> recordedAfter;  // the record once the start has looked (empty: as it was)
  };
  // A goal outweighs the record both ways. With S1 and S2 recorded but 1-1 not won, the start
  // stays on S2; with only S1 recorded and 1-1 won, S2 is added to the record and S3 is current.
  // With S1 to S3 recorded, 1-1 won and no hero, S4 is the first step not done, its resumeAt leads
  // back to S3, and the record keeps all three keys. With the hero owned as well, S4 and S5 are
  // recorded in passing and S6 is current.
  const Case cases[] = {
      {"nothing done", {}, false, false, false, "S1", {}},
      {"the first step done", {"S1"}, false, false, false, "S2", {}},
      {"the level's battle left in its middle", {"S1", "S2"}, false, false, false, "S2", {}},
      {"the level won", {"S1", "S2"}, true, false, false, "S3", {}},
      {"the level won another way", {"S1"}, true, false, false, "S3", {"S1", "S2"}},
      {"the lead-in done: back to it", {"S1", "S2", "S3"}, true, false, false, "S3", {}},
      {"a recorded step whose goal is not met", {"S1", "S2", "S3", "S4"}, true, false, false, "S3", {}},
      {"the goal met and a step the start does",
       {"S1", "S2", "S3"},
       true,
       true,
       false,
       "S6",
       {"S1", "S2", "S3", "S4", "S5"}},
      // The battle's skill hint writes its own key into the same record.
      {"a hint after the fifth step", {"S1", "S2", "S3", "S4", "S5", "SKILL_HINT"}, true, true, false, "S6", {}},
      {"last step done", {"S1", "S2", "S3", "S4", "S5", "S6"}, true, true, false, std::nullopt, {}},
      {"marked done", {"S1"}, false, false, true, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Record, finished flag and progress are all replaced before the manager starts, because the
    // start decides from them where to resume.
    Data()->userTutData.items.clear();
    for (const std::string& key : c.recorded) Data()->userTutData.items.push_back({key, 0, "", ""});
    Data()->userTutData.isAllDone = c.allDone;
    SetProgress(c.won11, c.ownsHero1);
    TutorialManager& tutorial = StartTutorial(StepsWithGoals());
    EXPECT_EQ(tutorial.IsAllTutorialCompleted(), !c.current.has_value());
    // In the case with all six steps recorded the flag goes in as false, so the start itself has
    // to set it.
    EXPECT_EQ(Data()->userTutData.isAllDone, !c.current.has_value()) << "a finished tutorial is stored at once";
    if (c.current) {
      EXPECT_EQ(tutorial._curKeyInTutorial, *c.current);
    }
    EXPECT_EQ(RecordedKeys(), c.recordedAfter.empty() ? c.recorded : c.recordedAfter);
    // The old manager goes, and a frame passes, before the next case starts its own.
    engine::Destroy(&tutorial.gameObject());
    app.RunFrames(1);
  }
}

TEST_F(TutorialTest, AStartGoesBackToARecordedLeadInAndItsButtonGetsTheHand) {
  // All three are recorded and the hero is missing, so the start passes S4 and returns to S3, a
  // key already in the record.
  for (const char* key : {"S1", "S2", "S3"}) Data()->userTutData.items.push_back({key, 0, "", ""});
  SetProgress(true, false);
  StartTutorial(StepsWithGoals());
  ButtonBase& leadIn = AddButton("S3", {0, 0});
  app.RunFrames(2);
  EXPECT_TRUE(PointsAt(leadIn)) << "a recorded step the start went back to is shown again";
  TapOn(leadIn);
  // The button of the step reached on the way shows once the lead-in is done (a hero picked: its recruit button).
  ButtonBase& recruit = AddButton("S4", {0, 400});
  // S3 does not look for the next step when it is done, so it is the new button's own start,
  // within these frames, that brings the hand.
  app.RunFrames(2);
  EXPECT_TRUE(PointsAt(recruit));
}

TEST_F(TutorialTest, AStepWhoseGoalIsMetWhenTheFlowGetsThereIsDoneOnTheSpotAndTheStepAfterItShows) {
  // The hero is owned from the beginning, but S1 has no goal and is not recorded, so the flow
  // still starts there and meets S4's goal only on the way.
  SetProgress(false, true);
  TutorialManager& tutorial = StartTutorial(StepsWithGoals());
  ButtonBase& first = AddButton("S1", {0, -400});
  ButtonBase& leadIn = AddButton("S3", {0, 0});
  ButtonBase& home = AddButton("S5", {0, 400});
  app.RunFrames(2);
  TapOn(first);
  EXPECT_EQ(tutorial._curKeyInTutorial, "S2") << "1-1 is not won";

  // 1-1 won: its step's button, when it starts, finishes the step and nothing is shown for it.
  SetProgress(true, true);
  ButtonBase& play = AddButton("S2", {300, -400});
  app.RunFrames(2);
  EXPECT_FALSE(play.isInTutorial);
  EXPECT_TRUE(PointsAt(leadIn)) << "S2 has no checkNextTut, but a step done by its goal tries the next";
  // The hero is owned: S4 is passed over (and recorded), S5 shows at once.
  TapOn(leadIn);
  EXPECT_TRUE(PointsAt(home));
  // S5 is on show but not done, so it is not in the record yet.
  EXPECT_EQ(RecordedKeys(), (std::vector<std::string>{"S1", "S2", "S3", "S4"}));
}

TEST_F(TutorialTest, AButtonAheadOfTheFlowWaitsAndGetsTheHandWhenCheckNextTutReachesIt) {
  // The button of B has already started and been passed over when A is finished, so only A's
  // checkNextTut, the second argument, can bring the hand to it.
  StartTutorial({Tap("A", true), Tap("B")});
  ButtonBase& a = AddButton("A", {0, 0});
  ButtonBase& b = AddButton("B", {0, 400});
  app.RunFrames(2);
  EXPECT_FALSE(b.isInTutorial);
  TapOn(a);
  EXPECT_TRUE(PointsAt(b));
}

TEST_F(TutorialTest, ASecondButtonWithARegisteredKeyIsIgnoredUntilTheFirstIsGone) {
  TutorialManager& tutorial = StartTutorial({Tap("A"), Tap("B")});
  ButtonBase& first = AddButton("B", {0, 0});
  AddButton("B", {0, 400});
  app.RunFrames(2);
  // The first button keeps the key; the later one does not replace it.
  EXPECT_EQ(tutorial._dicButtons.at("B").Get(), &first);

  engine::Destroy(&first.gameObject());
  app.RunFrames(1);
  ButtonBase& third = AddButton("B", {0, -400});
  app.RunFrames(2);
  // The entry of a destroyed button no longer blocks its key. The second button, turned away
  // earlier, is not taken up in its place: the next one to start gets the key.
  EXPECT_EQ(tutorial._dicButtons.at("B").Get(), &third);
}

TEST_F(TutorialTest, FinishingAStepByAnotherKeyChangesNothing) {
  TutorialManager& tutorial = StartTutorial({Tap("A"), Tap("B")});
  ButtonBase& a = AddButton("A");
  app.RunFrames(2);
  // A key other than the current one is turned down before anything is recorded, so a late or
  // repeated report cannot skip a step.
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
  // This button's key belongs to no step, yet it is locked as well while the tutorial runs.
  EXPECT_FALSE(other.CanClick());
  TapOn(a);

  EXPECT_TRUE(tutorial.IsAllTutorialCompleted());
  EXPECT_TRUE(Data()->userTutData.isAllDone);
  EXPECT_EQ(Data()->userTutData.lastCompletedKey, "A");
  // Comparing the whole list also proves that the event is sent once and that no other comes with
  // it.
  EXPECT_EQ(events, std::vector<std::string>{"tutorial_flow_completed"});
  // A real tap shows that the cover is gone too, which CanClick alone would not tell.
  TapOn(other);
  EXPECT_EQ(clicked, (std::vector<std::string>{"A", "Other"}));
}

TEST_F(TutorialTest, ADelayedDialogOpensOnRealTimeWhileTheGameStandsStill) {
  TutorialManager& tutorial = StartTutorial({Talk("D", {"Hello"}, 1.5f)});
  // Game time stops here, so a delay counted in it would never run out. The checks sit on either
  // side of the 1.5 seconds: closed after 1.4, open after 1.6.
  engine::Time::SetTimeScale(0);
  tutorial.CheckTutorial("D");
  app.RunSeconds(1.4);
  ASSERT_NE(tutorial._tutPanel.Get(), nullptr);
  EXPECT_FALSE(tutorial._tutPanel->_canvas->enabled());
  app.RunSeconds(0.2);
  EXPECT_TRUE(tutorial._tutPanel->_canvas->enabled());
  EXPECT_EQ(tutorial._tutPanel->FullLine(), "Hello");
  // The time scale is shared by the whole process, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1);
}

TEST_F(TutorialTest, ADialogOfThreeLinesTakesThreeTapsAndTheLastReportsTheStepDone) {
  TutorialManager& tutorial = StartTutorial({Talk("D", {"One", "Two", "Three"}, 0, true), Tap("E")});
  tutorial.CheckTutorial("D");
  TutorialPanel& panel = *tutorial._tutPanel;
  EXPECT_EQ(engine::Time::TimeScale(), 0) << "the step pauses the game";
  for (const char* line : {"One", "Two", "Three"}) {
    app.RunSeconds(0.5);  // typed out
    EXPECT_EQ(panel._txtDialogContent->text, line);
    EXPECT_TRUE(RecordedKeys().empty());
    // The line is whole by now, so the tap moves on; during typing it would only complete the
    // line, and three taps would not reach the end.
    TapOn(*panel._btnNext);
  }
  EXPECT_EQ(RecordedKeys(), std::vector<std::string>{"D"});
  EXPECT_EQ(tutorial._curKeyInTutorial, "E");
  // The last tap also lifts the pause the step began with.
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(TutorialTest, ATapWhileALineTypesShowsItWholeInsteadOfGoingOn) {
  TutorialManager& tutorial = StartTutorial({Talk("D", {"A line long enough to be typed for a while", "Next"})});
  tutorial.CheckTutorial("D");
  // Three frames are enough to start typing but not to finish a line this long.
  app.RunFrames(3);
  TutorialPanel& panel = *tutorial._tutPanel;
  EXPECT_LT(panel._txtDialogContent->text.size(), panel.FullLine().size());
  TapOn(*panel._btnNext);
  EXPECT_EQ(panel._txtDialogContent->text, "A line long enough to be typed for a while");
}

TEST_F(TutorialTest, ADialogWithoutLinesShowsNothingPausesNothingAndNeverEnds) {
  // The step asks for a pause, but with no line there is no panel to tap, and a stopped clock
  // would leave the player no way on; the time scale therefore stays at 1.
  TutorialManager& tutorial = StartTutorial({Talk("D", {}, 0, true), Tap("E")});
  tutorial.CheckTutorial("D");
  app.RunFrames(5);
  EXPECT_FALSE(tutorial._tutPanel->_canvas->enabled());
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(tutorial._curKeyInTutorial, "D");
}

TEST_F(TutorialTest, AKeyWithoutAStepOrAButtonIsALogLine) {
  TutorialManager& tutorial = StartTutorial({Tap("A"), Tap("B")});
  // Two different misses: NOPE names no step, while B is a step whose button was never added. Each
  // has its own log line, and neither touches the record.
  tutorial.CheckTutorial("NOPE");
  tutorial.CheckTutorial("B");
  EXPECT_TRUE(log.Contains("_curTut is null"));
  EXPECT_TRUE(log.Contains("B not found in dictionary!"));
  EXPECT_TRUE(RecordedKeys().empty());
}

TEST(TutorialDataTest, TheStepListReadsTypesByNameOrNumberAndRefusesOthers) {
  const TutorialData data = TutorialData::FromJson(
      R"({"version": "1", "steps": [{"eventKey": "A"}, {"eventKey": "B", "type": "Tap"}, {"eventKey": "C", "type": 2},
          {"eventKey": "D", "type": "TapEnemy"}, {"eventKey": "E", "type": "Hold"}, {"eventKey": "F", "type": 4}]})");
  ASSERT_EQ(data.steps.size(), 6u);
  // A step without a type is a Dialog, and the numbers follow the enum, so 2 is Drag and 4 is
  // Hold, the same as by name.
  const TutorialType types[] = {TutorialType::Dialog,   TutorialType::Tap,  TutorialType::Drag,
                                TutorialType::TapEnemy, TutorialType::Hold, TutorialType::Hold};
  for (std::size_t i = 0; i < data.steps.size(); ++i) EXPECT_EQ(data.steps[i].type, types[i]) << i;
  // The result points into the list itself, so addresses are compared; the last step has no next
  // one and gives null.
  EXPECT_EQ(data.GetNextStep("A"), &data.steps[1]);
  EXPECT_EQ(data.GetNextStep("F"), nullptr);
  EXPECT_TRUE(data.IsLastStep("F"));
  // 5 is one past Hold, the highest number. An unknown type, by number or by name, throws
  // out_of_range, while a root that is not an object throws invalid_argument.
  EXPECT_THROW(TutorialData::FromJson(R"({"steps": [{"type": 5}]})"), std::out_of_range);
  EXPECT_THROW(TutorialData::FromJson(R"({"steps": [{"type": "Swipe"}]})"), std::out_of_range);
  EXPECT_THROW(TutorialData::FromJson("[]"), std::invalid_argument);
}

TEST(TutorialDataTest, GoalsAndResumeStepsReadAndBadOnesAreRefused) {
  const TutorialData data = TutorialData::FromJson(R"({"steps": [
      {"eventKey": "A", "doneWhen": {"wonLevel": "1-2"}},
      {"eventKey": "B", "doneWhen": {"ownsHero": 3}, "resumeAt": "A"},
      {"eventKey": "C", "doneWhen": {"heroInSquad": 4}, "doneByStart": true}]})");
  ASSERT_EQ(data.steps.size(), 3u);
  ASSERT_TRUE(data.steps[0].doneWhen);
  EXPECT_EQ(data.steps[0].doneWhen->kind, TutorialGoal::Kind::WonLevel);
  // The text "1-2" is split at the dash into chapter 1 and level 2.
  EXPECT_EQ(std::pair(data.steps[0].doneWhen->chapter, data.steps[0].doneWhen->level), std::pair(1, 2));
  EXPECT_EQ(data.steps[1].doneWhen->kind, TutorialGoal::Kind::OwnsHero);
  EXPECT_EQ(data.steps[1].doneWhen->hero, 3);
  EXPECT_EQ(data.steps[1].resumeAt, "A");
  EXPECT_EQ(data.steps[2].doneWhen->kind, TutorialGoal::Kind::HeroInSquad);
  EXPECT_TRUE(data.steps[2].doneByStart);
  EXPECT_FALSE(data.steps[0].doneByStart);
  EXPECT_EQ(data.IndexOf("C"), 2);
  EXPECT_EQ(data.IndexOf("D"), -1);
  // In order: a level without its dash, one with text after the number, a hero of 0, a hero given
  // as text, an unknown goal, an empty goal, and a resumeAt naming the step itself, a later step
  // or no step. A step to resume at must come earlier in the list, or going back to it would not
  // lead up to this one.
  for (const char* bad :
       {R"({"steps": [{"eventKey": "A", "doneWhen": {"wonLevel": "1"}}]})",
        R"({"steps": [{"eventKey": "A", "doneWhen": {"wonLevel": "1-2x"}}]})",
        R"({"steps": [{"eventKey": "A", "doneWhen": {"ownsHero": 0}}]})",
        R"({"steps": [{"eventKey": "A", "doneWhen": {"ownsHero": "1"}}]})",
        R"({"steps": [{"eventKey": "A", "doneWhen": {"beatBoss": 1}}]})",
        R"({"steps": [{"eventKey": "A", "doneWhen": {}}]})", R"({"steps": [{"eventKey": "A", "resumeAt": "A"}]})",
        R"({"steps": [{"eventKey": "A", "resumeAt": "B"}, {"eventKey": "B"}]})",
        R"({"steps": [{"eventKey": "A", "resumeAt": "Z"}]})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(TutorialData::FromJson(bad), std::invalid_argument);
  }
}

TEST(TutorialDataTest, TheShippedStepListReadsAndEveryTapStepHasItsBubbleText) {
  const engine::Resources resources;
  const std::optional<std::string> text = resources.LoadText(TutorialManager::STEPS_FILE);
  ASSERT_TRUE(text);
  const TutorialData data = TutorialData::FromJson(*text);
  ASSERT_FALSE(data.steps.empty());
  engine::Localization terms;
  // With fewer than two languages loaded, the check for each language below would prove little.
  ASSERT_GE(terms.LoadFolder(resources), 2);
  for (const TutorialStep& step : data.steps)
    if (step.type != TutorialType::Dialog) {
      EXPECT_FALSE(step.tutorialtext.empty()) << step.eventKey;
      // Every step the hand shows says in words what to do, in every language.
      for (const engine::Localization::Language& language : terms.Languages()) {
        // The keys are those of one language at a time, so a term missing from a single language
        // fails under that language's name.
        const std::vector<std::string> keys = terms.Keys(language.code);
        EXPECT_NE(std::find(keys.begin(), keys.end(), step.tutorialtext), keys.end())
            << step.eventKey << ": " << step.tutorialtext << " has no " << language.name << " text";
      }
    }
}

// The battle's steps are shown by the battle, which asks whether the player is on one: only the current step is
// awaited, asking the manager to show it draws nothing of its own, and the battle reports it done.
TEST_F(TutorialTest, ABattleStepIsAwaitedOnlyWhileCurrentAndTheBattleShowsAndFinishesIt) {
  TutorialStep strike = Tap("STRIKE");
  strike.type = TutorialType::TapEnemy;
  TutorialStep hold = Tap("HOLD");
  hold.type = TutorialType::Hold;
  TutorialManager& tutorial = StartTutorial({Tap("A"), strike, hold, Tap("B")});
  ButtonBase& a = AddButton("A");
  app.RunFrames(2);
  EXPECT_EQ(tutorial.AwaitedStep("STRIKE"), nullptr);
  // Asking to begin a step that is not current gives null, so the battle can call this without
  // checking first.
  EXPECT_EQ(tutorial.BeginBattleStep("STRIKE"), nullptr);
  TapOn(a);
  EXPECT_EQ(tutorial.AwaitedStep("HOLD"), nullptr) << "not before the strike";
  ASSERT_NE(tutorial.AwaitedStep("STRIKE"), nullptr);
  EXPECT_EQ(tutorial.AwaitedStep("STRIKE")->type, TutorialType::TapEnemy);
  // A battle step has no button, so this neither puts the hand up nor marks a step as showing;
  // that waits for BeginBattleStep.
  tutorial.CheckTutorial("STRIKE");
  EXPECT_FALSE(tutorial.IsShowingTut);
  EXPECT_FALSE(Hand() && Hand()->gameObject().activeSelf());

  ASSERT_NE(tutorial.BeginBattleStep("STRIKE"), nullptr);
  EXPECT_TRUE(tutorial.IsShowingTut);
  // The battle reports with the same call as any other step: it records STRIKE and makes HOLD the
  // awaited one.
  tutorial.OnCurTutorialDone("STRIKE");
  EXPECT_EQ(RecordedKeys(), (std::vector<std::string>{"A", "STRIKE"}));
  EXPECT_EQ(tutorial.AwaitedStep("STRIKE"), nullptr);
  EXPECT_NE(tutorial.AwaitedStep("HOLD"), nullptr);
  // The CheckTutorial call above must tell a battle step from a tap step whose button is missing,
  // since only the latter is worth this log line.
  EXPECT_FALSE(log.Contains("not found in dictionary!"));
}

}  // namespace
}  // namespace tutorialtest
