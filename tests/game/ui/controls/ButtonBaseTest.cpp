/*
 * Presses a real button through the headless app and checks which clicks get through, how its
 * scale moves and how held time adds up. The tests build a new ButtonWorld, set the button's
 * fields, then alternate Press and Release with RunFrames or RunSeconds, because input and
 * animation advance as frames run. The world counts clicks through a listener, and FakeTutorial
 * stands behind the tutorial hook where a case needs one. Two of the tests stop game time to prove
 * that the button runs on real time.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/look/CartoonLook.h"
#include "tests/game/ui/ScreenWorld.h"

using namespace screentest;
using UI::ButtonAnimationtype;
using UI::ButtonBase;

namespace {

// Answers the completion question from allDone and records the keys reported as done. The two
// check calls do nothing, so the cases set isInTutorial on the button themselves.
class FakeTutorial : public UI::ITutorialHook {
 public:
  bool allDone = false;
  std::vector<std::string> doneKeys;
  bool IsAllTutorialCompleted() const override { return allDone; }
  void CheckButtonTutorial(std::string_view, ButtonBase&) override {}
  void CheckTutorial(std::string_view) override {}
  void OnCurTutorialDone(std::string_view key) override { doneKeys.emplace_back(key); }
};

// Members are built in the order written, after the base: the button needs the canvas, and the
// canvas needs the running app.
struct ButtonWorld : ScreenWorld {
  engine::ui::Canvas* canvas = engine::CreateGameObject("Canvas")->AddComponent<engine::ui::Canvas>();
  ButtonBase* button =
      UI::Look::Button(canvas->gameObject(), "Button", {0.5f, 0.5f}, {}, {300, 120}, "Go", UI::Look::GREEN);
  int clicks = 0;
  ButtonWorld() {
    // The listener captures this, so the world has to stay at its address while the button can
    // still be clicked.
    button->onClick.AddListener([this] { ++clicks; });
  }
  Vec2 Centre() const { return CentreOf(button->gameObject()); }
  float Scale() const { return button->transform().localScale.x; }
};

}  // namespace

TEST(ButtonBase, TheTutorialLockLetsOnlyTheHighlightedButtonThrough) {
  struct Case {
    const char* name;
    bool hasTutorial;
    bool tutorialDone;
    bool checkTutorial;
    bool isInTutorial;
    bool clicks;
  };
  const Case cases[] = {
      {"no tutorial", false, false, true, false, true},
      {"tutorial running, not highlighted", true, false, true, false, false},
      {"tutorial running, highlighted", true, false, true, true, true},
      {"tutorial running, button ignores it", true, false, false, false, true},
      {"tutorial finished", true, true, true, false, true},
  };
  for (const Case& c : cases) {
    ButtonWorld w;
    FakeTutorial tutorial;
    tutorial.allDone = c.tutorialDone;
    if (c.hasTutorial) UI::ITutorialHook::Claim(&tutorial);
    w.button->checkTutorial = c.checkTutorial;
    w.button->isInTutorial = c.isInTutorial;
    w.button->tutorialKey = "tut_play";
    w.app.RunFrames(1);

    w.app.Press(w.Centre());
    // Long enough for an accepted press to have shrunk the button below 1; a locked press leaves
    // the scale untouched.
    w.app.RunSeconds(0.15);
    EXPECT_EQ(w.Scale() < 1, c.clicks) << c.name << ": press animation";
    w.app.Release(w.Centre());
    w.app.RunFrames(1);
    EXPECT_EQ(w.clicks, c.clicks ? 1 : 0) << c.name;
    // Completion is reported just for the highlighted row, which expects one key. The flag must be
    // down afterwards in all the rows.
    EXPECT_EQ(tutorial.doneKeys.size(), c.isInTutorial ? 1u : 0u) << c.name;
    EXPECT_FALSE(w.button->isInTutorial) << c.name;
  }
}

TEST(ButtonBase, PressAnimationRunsOnRealTimeByItsType) {
  struct Case {
    ButtonAnimationtype type;
    float pressedScale;
  };
  const Case cases[] = {
      {ButtonAnimationtype::None, 1}, {ButtonAnimationtype::Elastic, 0.95f}, {ButtonAnimationtype::Back, 0.95f}};
  for (const Case& c : cases) {
    ButtonWorld w;
    w.button->buttonAnimType = c.type;
    // With game time at a standstill, an animation driven by scaled time would stay at 1 and fail
    // the 0.95 cases.
    engine::Time::SetTimeScale(0);
    w.app.Press(w.Centre());
    w.app.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(w.Scale(), c.pressedScale) << static_cast<int>(c.type);
    w.app.Release(w.Centre());
    w.app.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(w.Scale(), 1) << static_cast<int>(c.type);
  }
}

TEST(ButtonBase, LongPressAddsUpHoldsOverPressesOnRealTime) {
  ButtonWorld w;
  w.button->usingHolding = true;  // fires after 3 s held in all
  int holds = 0;
  w.button->holdEvent.AddListener([&] { ++holds; });
  engine::Time::SetTimeScale(0);

  w.app.Press(w.Centre());
  w.app.RunSeconds(2);
  w.app.Release(w.Centre());
  w.app.RunSeconds(0.5);
  EXPECT_EQ(holds, 0);
  // The limit sits a little under the 2 s held, which leaves room for frame steps.
  EXPECT_GT(w.button->_countHoldTimeTemp, 1.9f) << "releasing keeps the time held so far";

  w.app.Press(w.Centre());
  // 2 s from the first press plus 1.1 s make 3.1 s, just past the 3 s limit, so the event fires
  // and the counter returns to 0.
  w.app.RunSeconds(1.1);
  EXPECT_EQ(holds, 1);
  EXPECT_EQ(w.button->_countHoldTimeTemp, 0);
  // Long enough to reach the limit a second time if counting went on within the same press.
  w.app.RunSeconds(3.1);
  EXPECT_EQ(holds, 1) << "one long press per hold";
  w.app.Release(w.Centre());
  w.app.RunFrames(1);
}
