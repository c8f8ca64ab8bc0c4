/*
 * Checks a count badge, a slider with a value label and an on/off switch, built by hand from the
 * look helpers on a bare canvas. SliderBar and Switch are added after the nodes they work with and
 * find those by themselves, so the build order and the node layout are part of what is tested. The
 * badge and slider tests send a table of values through one control, which also covers the change
 * from one state to the next. The switch is driven by real taps, with time allowed for its slide.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/ui/controls/SliderBar.h"
#include "game/ui/controls/Switch.h"
#include "game/ui/controls/UIBadge.h"
#include "game/ui/helpers/Utils.h"
#include "game/ui/look/CartoonLook.h"
#include "tests/game/ui/ScreenWorld.h"

using namespace screentest;
namespace Look = UI::Look;

namespace {

// The base is built first, so the app is running when the canvas is made. The member is a
// reference to an object that the engine holds.
struct ControlWorld : ScreenWorld {
  engine::GameObject& canvas = engine::CreateGameObject("Canvas")->AddComponent<engine::ui::Canvas>()->gameObject();
};

}  // namespace

TEST(UIBadge, ShowsPositiveCountsAndHidesTheRestAtZero) {
  struct Case {
    int start, add;
    bool shown;
    int count;
  };
  // The rows share one badge, so the order matters: 3 - 5 is clamped to 0 and hides it, then 3 + 2
  // has to bring it back showing 5.
  const Case cases[] = {{3, -5, false, 0}, {3, 2, true, 5}, {0, 1, true, 1}, {2, -2, false, 0}};
  ControlWorld w;
  UI::UIBadge* badge = Look::Badge(w.canvas);
  for (const Case& c : cases) {
    badge->Show(c.start);
    badge->AddBadge(c.add);
    EXPECT_EQ(badge->gameObject().activeSelf(), c.shown) << c.start << " + " << c.add;
    EXPECT_EQ(badge->curBadge, c.count) << c.start << " + " << c.add;
    if (c.shown) {
      EXPECT_EQ(badge->txtNotification->text, std::to_string(c.count));
    }
  }
}

TEST(SliderBar, ShowsTheValueRoundedUpDarkAtZeroBrightAbove) {
  struct Case {
    float value;
    const char* text;
    const char* color;
  };
  // 0.2 rounds up to 1, so a small volume does not read as 0. The order bright, dark, bright makes
  // the colour change in both directions.
  const Case cases[] = {{0.2f, "1", "FAB037"}, {0, "0", "76617D"}, {3, "3", "FAB037"}};
  ControlWorld w;
  engine::ui::RectTransform* root = Look::Node(w.canvas, "Volume", {0.5f, 0.5f}, {}, {600, 60});
  auto* slider = root->gameObject().AddComponent<engine::ui::Slider>();
  // Puts the largest value tested, 3, inside the slider's range.
  slider->maxValue = 10;
  Look::Node(root->gameObject(), "Track", {0.5f, 0.5f}, {}, {600, 20});
  engine::ui::RectTransform* holder = Look::Node(root->gameObject(), "Value", {1, 0.5f}, {60, 0}, {80, 60});
  engine::ui::Label* label = Look::Text(holder->gameObject(), "Text", "", 40, engine::Color::White(), false);
  auto* bar = root->gameObject().AddComponent<UI::SliderBar>();  // finds the slider and the label itself
  for (const Case& c : cases) {
    bar->SetValue(c.value);
    EXPECT_EQ(label->text, c.text) << c.value;
    EXPECT_EQ(label->color, Helpers::Utility::HexToColor(c.color)) << c.value;
  }
}

TEST(Switch, AClickFlipsItSlidesTheHandleAndRunsItsEvent) {
  ControlWorld w;
  // Built the way the settings screen lays it out: background, captions, handle.
  engine::ui::RectTransform* root = Look::Node(w.canvas, "Switch", {0.5f, 0.5f}, {}, {240, 100});
  Look::Panel(root->gameObject(), Look::GREY, 50, 6);
  engine::GameObject& background = Look::Fill(root->gameObject(), "Background")->gameObject();
  Look::Fill(background, "Off");
  engine::ui::Image* backgroundOn = Look::Panel(Look::Fill(background, "On")->gameObject(), Look::GREEN, 50, 6);
  engine::GameObject& captions = Look::Fill(root->gameObject(), "Captions")->gameObject();
  engine::ui::Label* off = Look::Text(captions, "OffText", "OFF", 36, engine::Color::White(), true);
  engine::ui::Label* on = Look::Text(captions, "OnText", "ON", 36, engine::Color::White(), true);
  // Starts on the left, the off side; the switch moves it between -HANDLE_X and HANDLE_X.
  engine::ui::RectTransform* handle = Look::Node(root->gameObject(), "Handle", {0.5f, 0.5f}, {-50, 0}, {90, 90});
  Look::Fill(handle->gameObject(), "Knob");
  Look::Fill(handle->gameObject(), "KnobOn")->gameObject().AddComponent<engine::ui::Image>();
  // Added last and given no references: the three pointer checks below show that it picked the
  // right nodes out of the tree built above.
  auto* toggle = root->gameObject().AddComponent<UI::Switch>();
  int changes = 0;
  toggle->changeEvent.AddListener([&] { ++changes; });

  EXPECT_EQ(toggle->imageBgOn.Get(), backgroundOn);
  EXPECT_EQ(toggle->textSwitchOff.Get(), off);
  EXPECT_EQ(toggle->textSwitchOn.Get(), on);
  // The switch starts off, so the first tap turns it on and the second turns it off again, which
  // covers both directions.
  for (bool expectOn : {true, false}) {
    w.TapOn(background);
    // Gives the slide and the fade time to finish, since the checks below expect exact end values.
    w.app.RunSeconds(0.3);
    EXPECT_EQ(toggle->isOn, expectOn);
    EXPECT_FLOAT_EQ(handle->anchoredPosition.x, expectOn ? UI::Switch::HANDLE_X : -UI::Switch::HANDLE_X);
    // The captions lie on top of each other, so one has to be fully opaque while the other is
    // fully transparent.
    EXPECT_EQ(on->color.a, expectOn ? 255 : 0);
    EXPECT_EQ(off->color.a, expectOn ? 0 : 255);
  }
  EXPECT_EQ(changes, 2);
}
