/*
 * Drives buttons, scroll views, sliders and toggles with simulated pointer input and checks what
 * they report and where they end up. Each test builds a UiWorld, puts controls on its canvas, then
 * sends presses, moves and taps through ui.app or ui.Drag. Results come from listeners that count
 * or record calls, and from the state of the controls themselves. Positions are in canvas units
 * with y growing upwards, so content y rises as a list scrolls towards its end. Two tests set the
 * time scale to zero, because long presses and list motion must run on real time.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace uitest;

namespace {

// The listeners capture this, so a probe must stay where it was built and outlive the input it
// counts. The button would go on counting into the first probe if it were copied.
struct ButtonProbe {
  Button* button;
  int clicks = 0;
  int longPresses = 0;
  explicit ButtonProbe(Button* b) : button(b) {
    b->onClick.AddListener([this] { ++clicks; });
  }
  // Separate from the constructor, so a long-press listener exists only in a test that asks for
  // one.
  void CountLongPresses() {
    button->onLongPress.AddListener([this] { ++longPresses; });
  }
};

// A vertical list: a viewport over the lower half of the screen, content twice its height,
// and a button in the content.
struct ListWorld : UiWorld {
  // The order of these members matters: content needs viewport as its parent, and scroll is added
  // to the viewport's object.
  RectTransform* viewport = Panel("viewport", {0, 0, 1080, 960});
  // At y -960 the content's top edge (-960 + 1920 = 960) meets the viewport's top, which is the
  // start of the list. At y 0 the bottom edges meet, which is its end.
  RectTransform* content = Box("content", {0, -960, 1080, 1920}, &viewport->gameObject());
  ScrollView* scroll = viewport->gameObject().AddComponent<ScrollView>();
  Button* button;
  ListWorld() {
    viewport->gameObject().AddComponent<RectMask>();
    scroll->content = content;
    RectTransform* b = Panel("button", {340, 1500, 400, 200}, &content->gameObject());  // at y 540..740 on screen
    button = b->gameObject().AddComponent<Button>();
  }
};

}  // namespace

TEST(Controls, PressThatMovesPastTheThresholdInAScrollViewDragsInsteadOfClicking) {
  struct Case {
    const char* name;
    bool inScrollView;
    Vec2 moveBy;
    bool clicks;
    bool scrolls;
  };
  // A move of 12 still clicks and one of 150 scrolls, so the drag threshold must lie between them.
  // The lone button is pressed at its centre, x 550, and released at 610, still within its
  // 300..800, so it clicks although the pointer moved 60.
  const Case cases[] = {
      {"still", true, {0, 0}, true, false},
      {"a small wobble", true, {0, 12}, true, false},
      {"a drag up the list", true, {0, 150}, false, true},
      {"outside any scroll view, moved and back over it", false, {60, 0}, true, false},
  };
  for (const Case& c : cases) {
    ListWorld ui;
    Button* target = ui.button;
    if (!c.inScrollView) {
      // At y 1400..1600 this button is above the viewport's top edge at 960, so the list cannot
      // take its press.
      target = ui.Panel("lone", {300, 1400, 500, 200})->gameObject().AddComponent<Button>();
    }
    ButtonProbe probe(target);
    const Vec2 start = target->gameObject().GetComponent<RectTransform>()->CanvasRect().Center();
    ui.Drag(start, start + c.moveBy, 4);
    EXPECT_EQ(probe.clicks, c.clicks ? 1 : 0) << c.name;
    // The comparison is exact, so a list that creeps even slightly during a click fails too.
    EXPECT_EQ(ui.content->anchoredPosition.y != -960, c.scrolls) << c.name;
    EXPECT_FALSE(target->IsPressed()) << c.name;
  }
}

TEST(Controls, ReleasingAwayFromTheButtonDoesNotClick) {
  UiWorld ui;
  ButtonProbe probe(ui.Panel("button", {100, 100, 200, 100})->gameObject().AddComponent<Button>());
  // Pressed inside the button but let go at (600, 600), far outside its x 100..300 and y 100..200.
  ui.Drag({200, 150}, {600, 600}, 3);
  EXPECT_EQ(probe.clicks, 0);
  // An ordinary tap still clicks, so the abandoned press left no state behind.
  ui.app.Tap({200, 150});
  EXPECT_EQ(probe.clicks, 1);
  probe.button->interactable = false;
  ui.app.Tap({200, 150});
  EXPECT_EQ(probe.clicks, 1);
  EXPECT_EQ(probe.button->State(), SelectionState::Disabled);
}

TEST(Controls, LongPressRunsOnRealTimeWhileTheGameIsPaused) {
  UiWorld ui;
  ButtonProbe probe(ui.Panel("hero", {100, 100, 200, 200})->gameObject().AddComponent<Button>());
  probe.CountLongPresses();
  probe.button->longPressDuration = 0.5f;
  // RunSeconds still moves real time on at scale zero. A timer on game time would never reach the
  // 0.5 s limit, which is passed here between 0.4 s and 0.6 s.
  Time::SetTimeScale(0);

  ui.app.Press({200, 200});
  ui.app.RunSeconds(0.4);
  EXPECT_EQ(probe.longPresses, 0);
  EXPECT_EQ(probe.button->State(), SelectionState::Pressed);
  ui.app.RunSeconds(0.2);
  EXPECT_EQ(probe.longPresses, 1);
  ui.app.RunSeconds(1);
  EXPECT_EQ(probe.longPresses, 1);  // once per press
  ui.app.Release({200, 200});
  ui.app.RunFrames(1);
  EXPECT_EQ(probe.clicks, 0);  // the long press took this press

  ui.app.Tap({200, 200});
  EXPECT_EQ(probe.clicks, 1);
  EXPECT_EQ(probe.longPresses, 1);
}

TEST(Controls, SliderFollowsTheDragAndRoundsToWholeNumbers) {
  struct Case {
    bool wholeNumbers;
    float pressAt, dragTo;  // shares of the track
    float valueAfterPress, valueAfterDrag;
    int changes;
  };
  // In the first row 0.23 of a 0..10 range is 2.3, rounded to 2, and 0.77 is 7.7, rounded to 8:
  // two changes. In the last row 3.1 and 3.4 both round to 3, so only the press reports.
  const Case cases[] = {
      {true, 0.23f, 0.77f, 2, 8, 2},
      {true, 0.5f, 1.4f, 5, 10, 2},  // past the end clamps
      {false, 0.25f, 0.5f, 2.5f, 5, 2},
      {true, 0.31f, 0.34f, 3, 3, 1},  // moves within one step report nothing new
  };
  for (const Case& c : cases) {
    UiWorld ui;
    RectTransform* sliderRect = ui.Panel("slider", {40, 900, 1000, 60});
    Slider* slider = sliderRect->gameObject().AddComponent<Slider>();
    RectTransform* fillArea = ui.Box("fill area", {0, 0, 1000, 60}, &sliderRect->gameObject());
    RectTransform* fill = CreateUiObject("fill", &fillArea->gameObject());
    fill->StretchToParent();
    slider->fillRect = fill;
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = c.wholeNumbers;
    int changes = 0;
    slider->onValueChanged.AddListener([&](float) { ++changes; });

    // The track starts at x 40 and is 1000 wide, so a share of 0.23 is a press at x 270.
    ui.app.Press({40 + 1000 * c.pressAt, 930});
    ui.app.RunFrames(1);
    EXPECT_FLOAT_EQ(slider->Value(), c.valueAfterPress) << c.pressAt;
    ui.app.Move({40 + 1000 * c.dragTo, 960});  // a small move: sliders drag with no threshold
    ui.app.RunFrames(1);
    ui.app.Release({40 + 1000 * c.dragTo, 960});
    ui.app.RunFrames(1);
    EXPECT_FLOAT_EQ(slider->Value(), c.valueAfterDrag) << c.dragTo;
    EXPECT_EQ(changes, c.changes) << c.dragTo;
    // The fill is sized by its right anchor: a value of 8 puts it at 0.8, so the fill spans 80% of
    // its area.
    EXPECT_FLOAT_EQ(fill->anchorMax.x, slider->NormalizedValue());
  }
}

TEST(Controls, ToggleFlipsOnClickAndShowsItsMarkOnlyWhenOn) {
  UiWorld ui;
  RectTransform* box = ui.Panel("toggle", {100, 100, 100, 100});
  Toggle* toggle = box->gameObject().AddComponent<Toggle>();
  Image* mark = ui.Box("mark", {10, 10, 80, 80}, &box->gameObject())->gameObject().AddComponent<Image>();
  toggle->graphic = mark;
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  ui.app.RunFrames(1);
  EXPECT_FALSE(mark->enabled());
  ui.app.Tap({150, 150});
  ui.app.Tap({150, 150});
  // This turns the toggle on without a third entry in seen, yet the mark must follow at once, as
  // no frame runs before the check.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(mark->enabled());
}

TEST(Controls, PointerOverControlIsTrueOnlyOverGraphicsThatTakeThePointer) {
  struct Case {
    const char* name;
    Vec2 at;
    bool over;
  };
  UiWorld ui;
  ui.Panel("button", {100, 100, 200, 100})->gameObject().AddComponent<Button>();
  RectTransform* ghost = ui.Panel("faded popup", {500, 100, 200, 100});
  ghost->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
  RectTransform* viewport = ui.Panel("viewport", {100, 500, 200, 200});
  // With the viewport's own image out of the way, a hit inside it can only come from the row.
  viewport->gameObject().GetComponent<Image>()->raycastTarget = false;
  viewport->gameObject().AddComponent<RectMask>();
  // On the canvas the row covers x 100..500 and y 650..750, while the viewport ends at x 300 and y
  // 700. So (200, 680) lies in both, and (350, 680) only in the row.
  ui.Panel("clipped row", {0, 150, 400, 100}, &viewport->gameObject());  // sticks out of the viewport to the right
  ui.Box("title", {100, 900, 600, 100})->gameObject().AddComponent<Label>()->text = "Level 1";
  const Case cases[] = {
      {"over the button", {150, 150}, true},
      {"over empty canvas", {900, 1500}, false},
      {"over a group that lets the pointer through", {550, 150}, false},
      {"over the visible part of a clipped row", {200, 680}, true},
      {"over the clipped-off part of that row", {350, 680}, false},
      {"over a label", {200, 950}, false},
  };
  for (const Case& c : cases) {
    ui.app.Move(c.at);
    EXPECT_EQ(EventSystem::IsPointerOverControl(), c.over) << c.name;
  }
}

TEST(Controls, ScrollViewFlingsSlowsDownAndSpringsBackFromItsEdgesOnRealTime) {
  {
    ListWorld ui;
    Time::SetTimeScale(0);               // paused: lists still move
    ui.Drag({540, 300}, {540, 500}, 4);  // a quick flick up the list
    const float released = ui.content->anchoredPosition.y;
    ui.app.RunFrames(5);
    const float coasting = ui.content->anchoredPosition.y;
    EXPECT_GT(coasting, released + 20);  // it goes on after the finger left
    // Long enough for the fling to die out. The velocity must then be exactly zero, and ten more
    // frames must not shift the content.
    ui.app.RunSeconds(5);
    EXPECT_EQ(ui.scroll->Velocity().y, 0);
    const float stopped = ui.content->anchoredPosition.y;
    ui.app.RunFrames(10);
    EXPECT_EQ(ui.content->anchoredPosition.y, stopped);
    EXPECT_LE(stopped, 0);  // never left resting past the bottom end
  }
  {
    ListWorld ui;
    Time::SetTimeScale(0);
    // The list is already at its start, so the whole pull of 400 is overscroll. Resting 10 frames
    // before release keeps a fling out of the result.
    ui.Drag({540, 500}, {540, 100}, 20, 10);  // pulled down past the top of the list
    const float pulled = ui.content->anchoredPosition.y;
    EXPECT_LT(pulled, -960);
    EXPECT_GT(pulled, -960 - 400);  // the rubber band gives less than the finger moved
    ui.app.RunSeconds(2);
    // The spring must land exactly on the edge, not merely close to it.
    EXPECT_EQ(ui.content->anchoredPosition.y, -960);
  }
}
