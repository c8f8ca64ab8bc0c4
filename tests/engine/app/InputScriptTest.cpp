/*
 * Tests input scripts from text to effect: parsing lines into events, applying them frame by frame
 * to an Input, and tapping controls by name in a small menu. The first group needs no controls and
 * checks events, pointer state and error messages directly, or starts RunApp with a script file.
 * The InputScriptTap group builds a TapMenu, whose Run applies a frame's events and then runs the
 * app for that frame, so button clicks collect in one string. Several of these tests also hold the
 * list of controls against FindTapPoint, since a listed path is meant to work as a tap target.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>

#include "engine/app/InputScript.h"
#include "engine/app/RunApp.h"
#include "engine/app/TapTarget.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/ActiveControls.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

TEST(InputScript, ReadsEventsAndTurnsTheCanvasRightWayUp) {
  // The text mixes a comment, a blank line, leading spaces, a fractional coordinate and a carriage
  // return, none of which may cause an error. The line for frame 3 stands last, to show that
  // events are ordered by frame and not by place in the text.
  const InputScript script = InputScript::Parse(
      "# tap the play button\n"
      "\n"
      "  12 540 1700 press\n"
      "13 545.5 1690 move\r\n"
      "14 545.5 1690 release\n"
      "3 0 0 press\n");
  ASSERT_TRUE(script.errors().empty());
  ASSERT_EQ(script.events().size(), 4u);
  const auto& first = script.events()[0];  // sorted by frame
  EXPECT_EQ(first.frame, 3u);
  EXPECT_EQ(first.position, (Vec2{0, 1920}));  // the top-left corner
  const auto& press = script.events()[1];
  EXPECT_EQ(press.frame, 12u);
  EXPECT_EQ(press.action, InputScript::Action::Press);
  // Scripts count y down from the top and the canvas counts it up from the bottom, so 1700 becomes
  // 1920 - 1700 = 220.
  EXPECT_EQ(press.position, (Vec2{540, 220}));
  EXPECT_EQ(script.events()[2].action, InputScript::Action::Move);
  EXPECT_EQ(script.events()[3].action, InputScript::Action::Release);
}

TEST(InputScript, BadLinesAreReportedWithTheirLineNumber) {
  struct Case {
    const char* line;
    const char* why;
  };
  // Each line breaks one rule, and the second string is the part of the message that must name it.
  // Frame 0 is refused, so frames start at 1; 1081 is just past the canvas width of 1080; and
  // 1e999 is too large for a floating-point number, so it counts as not finite.
  const Case cases[] = {{"12 540 press", "expected"},
                        {"0 10 10 press", "whole number"},
                        {"x 10 10 press", "whole number"},
                        {"5 ten 10 press", "numbers"},
                        {"5 10 10 tap", "unknown action \"tap\""},
                        {"5 1081 10 press", "outside"},
                        {"5 10 -1 move", "outside"},
                        {"5 10 10 press extra", "expected"},
                        {"5 nan 10 press", "finite"},
                        {"5 10 inf press", "finite"},
                        {"5 10 1e999 press", "finite"},
                        {"5 tap", "expected"},
                        {"5 tap Menu Play", "no spaces"},
                        {"5 key escape", "unknown key \"escape\""},
                        {"5 key", "expected \"frame key"}};
  for (const Case& c : cases) {
    // The capture must exist before Parse runs, because the log is checked for the same complaint
    // as errors().
    LogCapture log;
    const InputScript script =
        InputScript::Parse(std::string("1 10 10 press\n# note\n") + c.line + "\n2 10 10 release\n", "tap.txt");
    EXPECT_EQ(script.events().size(), 2u) << c.line;  // the good lines stay
    ASSERT_EQ(script.errors().size(), 1u) << c.line;
    EXPECT_NE(script.errors()[0].find("line 3:"), std::string::npos) << script.errors()[0];
    EXPECT_NE(script.errors()[0].find(c.why), std::string::npos) << script.errors()[0];
    EXPECT_TRUE(log.Contains("tap.txt line 3")) << c.line;
  }
}

// A run must never pass for a script it did not play: one line it cannot read and nothing runs.
TEST(InputScript, ALineTheGameCannotReadStopsTheRunBeforeItStarts) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {{"1 10 10 press\n2 tap Menu Play\n3 10 10 release\n", 2},
                        {"# taps\n\n5 10 10 tap\n", 3},
                        {"4 tap Play\n9 tap\n", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    testsupport::TempFolder folder;
    const std::string file = (folder / "taps.txt").string();
    // The temporary stream is destroyed at the end of this statement, which closes the file, so
    // RunApp finds it fully written.
    std::ofstream(file) << c.text;
    AppOptions options;
    options.headless = true;
    options.frames = 10;
    options.inputFile = file;
    bool started = false;
    LogCapture log;
    // The callback would set started if the run got as far as calling it; the exit code 2 must
    // come back without that.
    EXPECT_EQ(RunApp(options, [&](Engine&) { started = true; }), 2);
    EXPECT_FALSE(started);
    EXPECT_TRUE(log.Contains(file + " line " + std::to_string(c.line) + ":")) << "the line is named";
    // The bad line has to stop the run, so no message may speak of skipping it.
    EXPECT_FALSE(log.Contains("skipped"));
  }
}

TEST(InputScript, AppliesEachFramesEventsInFileOrder) {
  InputScript script = InputScript::Parse("2 100 100 press\n2 200 100 move\n4 300 100 release\n");
  Input input;
  script.Apply(1, input);
  EXPECT_FALSE(input.GetPointer());
  // Frame 2 holds a press and a move. Both are applied in this one call: the press still shows as
  // pointer down, while the position is already that of the move, with y 1920 - 100 = 1820.
  script.Apply(2, input);
  EXPECT_TRUE(input.GetPointerDown());
  EXPECT_EQ(input.PointerPosition(), (Vec2{200, 1820}));
  // Ends frame 2 for the Input before later events arrive. Frame 3 has no events and is applied
  // all the same, as a run would do.
  input.EndFrame();
  script.Apply(3, input);
  script.Apply(4, input);
  EXPECT_TRUE(input.GetPointerUp());
  EXPECT_EQ(input.PointerPosition(), (Vec2{300, 1820}));
}

// On a taller canvas a point keeps its distance from the top, as in that run's screenshot; one lower
// than the canvas reaches stops the run, naming its line.
TEST(InputScript, PointsKeepTheirDistanceFromTheTopOfATallerCanvas) {
  struct Case {
    float canvasHeight;
    const char* line;
    std::optional<Vec2> at;  // none: the run stops
  };
  // The canvas y is the height minus the script's y: 2400 - 100 = 2300. The bottom edge still
  // counts as inside, so 2400 gives 0, while 2401 would fall one below it.
  const Case cases[] = {{1920, "1 100 100 press", Vec2{100, 1820}},
                        {2400, "1 100 100 press", Vec2{100, 2300}},
                        {2400, "1 100 2400 press", Vec2{100, 0}},
                        {2400, "1 100 2401 press", std::nullopt},
                        {1920, "1 100 2000 move", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.canvasHeight << ": " << c.line);
    InputScript script = InputScript::Parse(c.line, "tall.txt");
    // A y beyond 1920 is no parse error, since the text alone does not tell how tall the canvas
    // will be. The check against the real height comes in Apply.
    ASSERT_TRUE(script.errors().empty());
    Input input;
    input.SetCanvasHeight(c.canvasHeight);
    LogCapture log;
    const auto failure = script.Apply(1, input);
    if (c.at) {
      EXPECT_FALSE(failure);
      EXPECT_EQ(input.PointerPosition(), *c.at);
    } else {
      ASSERT_TRUE(failure);
      EXPECT_NE(failure->find("tall.txt line 1"), std::string::npos) << *failure;
      // The refused event must not have reached the Input.
      EXPECT_FALSE(input.GetPointerDown());
    }
  }
}

TEST(InputScript, TypesTextAndEditingKeys) {
  // Both lines share frame 3, so the edits must come out in the order of the lines. The text has a
  // double space inside and one at its end, which trimming or splitting into words would lose.
  InputScript script = InputScript::Parse("3 text Tiếng  Việt \n3 key backspace\n");
  Input input;
  script.Apply(3, input);
  const auto& edits = input.text().edits();
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_EQ(edits[0].kind, TextEdit::Kind::Insert);
  EXPECT_EQ(edits[0].text, "Tiếng  Việt ");  // the rest of the line as written, spaces kept
  EXPECT_EQ(edits[1].kind, TextEdit::Kind::Backspace);
}

TEST(InputScript, AFileThatCannotBeReadOrNeverEndsIsReported) {
  // The first path cannot be opened. The second opens but supplies bytes without end, so Load has
  // to give up by itself for this test to finish.
  for (const char* file : {"/nonexistent/taps.txt", "/dev/zero"}) {
    LogCapture log;
    EXPECT_FALSE(InputScript::Load(file)) << file;
    EXPECT_TRUE(log.Contains(file)) << file;
  }
}

/// A canvas with two buttons side by side, one with a caption, and what their clicks did.
struct TapMenu {
  // The menu is a plain box as large as the canvas, and Play and Quit are its children, which
  // gives them paths such as Canvas/Menu/Play. One frame runs before any test uses them.
  TapMenu() {
    menu = ui.Box("Menu", {0, 0, 1080, 1920});
    play = AddButton("Play", {100, 1600, 300, 200});  // near the top of the canvas
    AddButton("Quit", {600, 1600, 300, 200});
    ui::Label* caption = ui::CreateUiObject("Caption", &play->gameObject())->gameObject().AddComponent<ui::Label>();
    caption->text = "PLAY";
    ui.app.RunFrames(1);
  }
  ui::Button* AddButton(const std::string& name, Rect r) {
    auto* button = ui.Panel(name, r, &menu->gameObject())->gameObject().AddComponent<ui::Button>();
    // The listener keeps a pointer to this TapMenu, so the object must stay where it was built: a
    // copy or a move would leave the clicks going to the old one. The name is captured by value
    // because the parameter ends with the call.
    button->onClick.AddListener([this, name] { clicks += name + " "; });
    return button;
  }
  /// Runs the script for `frames` frames; the failure that stopped it, if any.
  std::optional<std::string> Run(const std::string& text, int frames) {
    InputScript script = InputScript::Parse(text, "taps.txt");
    // Frames count from 1, like those in a script. Events are applied before the app runs the
    // frame, so the controls see them in that same frame, and a failure returns at once, leaving
    // later lines unplayed.
    for (int frame = 1; frame <= frames; ++frame) {
      if (auto failure = script.Apply(static_cast<std::uint64_t>(frame), ui.app.engine().input())) return failure;
      ui.app.RunFrames(1);
    }
    return std::nullopt;
  }

  /// Whether a tap on each control listed reaches it, by its path as listed.
  static void ExpectEveryListedPathTaps(const Input& input) {
    for (const ui::ControlInfo& c : ReachableControls(input)) {
      // Feeding the listed path straight back to FindTapPoint checks that the list and the tap use
      // the same paths and the same idea of reach.
      const auto point = FindTapPoint(c.path, input);
      if (c.interactable) {
        // FindTapPoint gives either a point or a reason as text. The get after << is evaluated
        // only when the check fails, when the text is there; on a point it would throw.
        EXPECT_TRUE(std::holds_alternative<Vec2>(point)) << c.path << ": " << std::get<std::string>(point);
      } else {
        EXPECT_EQ(std::get<std::string>(point), "the control is not interactable") << c.path;
      }
    }
  }

  uitest::UiWorld ui;
  ui::RectTransform* menu = nullptr;
  ui::Button* play = nullptr;
  std::string clicks;
};

TEST(InputScriptTap, ATapByPathOrNameClicksTheControlsCentre) {
  TapMenu m;
  // The three taps name their controls by full path, by bare name and by the end of a path. The
  // order of the names in clicks shows that each reached its own button.
  EXPECT_EQ(m.Run("2 tap Canvas/Menu/Play\n5 tap Quit\n8 tap Menu/Play\n", 10), std::nullopt);
  EXPECT_EQ(m.clicks, "Play Quit Play ");
}

TEST(InputScriptTap, ATapWithNothingToTapStopsTheRunNamingTheLine) {
  struct Case {
    const char* name;
    std::function<void(TapMenu&)> change;
    const char* target;
    const char* why;
  };
  // Each change spoils the tap in one way. "lay" shows that a name must match whole. The popup
  // spans y 1500 to 1900 and so covers Play at 1600 to 1800, and the second Quit sits elsewhere on
  // the canvas, so its case fails on the name and not on cover.
  const Case cases[] = {
      {"missing", [](TapMenu&) {}, "Options", "no active control"},
      {"hidden", [](TapMenu& t) { t.play->gameObject().SetActive(false); }, "Play", "no active control"},
      {"part of a name", [](TapMenu&) {}, "lay", "no active control"},
      {"disabled", [](TapMenu& t) { t.play->interactable = false; }, "Play", "not interactable"},
      {"covered",
       [](TapMenu& t) {
         t.ui.Panel("Popup", {0, 1500, 1080, 400});
       },
       "Play", "covered by Canvas/Popup"},
      {"two of that name",
       [](TapMenu& t) {
         t.ui.Panel("Quit", {0, 0, 500, 500})->gameObject().AddComponent<ui::Button>();
       },
       "Quit", "2 controls match: Canvas/Menu/Quit, Canvas/Quit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TapMenu fresh;
    c.change(fresh);
    // Lets the app run a frame with the change in place before the script starts.
    fresh.ui.app.RunFrames(1);
    LogCapture log;
    const auto failure = fresh.Run(std::string("# menu\n3 tap ") + c.target + "\n6 tap Quit\n", 10);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find(std::string("taps.txt line 2: tap ") + c.target + " at frame 3: "), std::string::npos)
        << *failure;
    EXPECT_NE(failure->find(c.why), std::string::npos) << *failure;
    EXPECT_TRUE(log.Contains("taps.txt line 2"));
    EXPECT_EQ(fresh.clicks, "") << "the run stops at the failed tap";
  }
}

TEST(InputScriptTap, TheControlsOnScreenListWithPathRectangleAndText) {
  TapMenu m;
  // The 7 is only handed in, to see it come back as "frame"; the app has not run that many frames.
  const auto controls = nlohmann::json::parse(ui::ControlsJson(ui::ActiveControls(), 7));
  EXPECT_EQ(controls["frame"], 7);
  ASSERT_EQ(controls["controls"].size(), 2u);  // the plain box takes no touches
  // Play's rectangle starts at y 1600 and is 200 high, so its upper edge is at 1800, and 1920 -
  // 1800 gives the listed y of 120.
  const auto& first = controls["controls"][0];
  EXPECT_EQ(first["path"], "Canvas/Menu/Play");
  EXPECT_EQ(first["name"], "Play");
  // Counted from the top left, as in screenshots and input scripts.
  EXPECT_EQ((std::vector<float>{first["x"], first["y"], first["width"], first["height"]}),
            (std::vector<float>{100, 120, 300, 200}));
  EXPECT_EQ(first["text"], "PLAY");
  EXPECT_EQ(first["interactable"], true);
  EXPECT_EQ(controls["controls"][1]["path"], "Canvas/Menu/Quit");
  EXPECT_EQ(controls["controls"][1]["text"], "");
}

// Every control gets a path a tap line can hold, whatever its objects are called, and the list and the tap agree.
TEST(InputScriptTap, ANameWithSpacesOrParenthesesStillMakesAPathATapCanName) {
  TapMenu m;
  ui::RectTransform* shared = m.ui.Box("(Singleton) UI Manager", {0, 0, 1080, 1920});
  // The slash belongs to the object's name. Left as it is, it would read as a path separator, so
  // the path has an underscore there, as it has for spaces, while the parentheses are dropped.
  auto* close = m.ui.Panel("Close Button/X", {600, 200, 300, 200}, &shared->gameObject())
                    ->gameObject()
                    .AddComponent<ui::Button>();
  close->onClick.AddListener([&] { m.clicks += "Close "; });
  m.ui.app.RunFrames(1);
  const auto found = ui::FindControls(ReachableControls(m.ui.app.engine().input()), "Close_Button_X");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].path, "Canvas/Singleton_UI_Manager/Close_Button_X");
  const auto listed = nlohmann::json::parse(ui::ControlsJson(found, 1))["controls"][0];
  EXPECT_EQ(listed["path"], found[0].path);
  EXPECT_EQ(listed["name"], "Close_Button_X");
  // Both the full path and its last two parts must reach the button, which gives two clicks.
  EXPECT_EQ(m.Run("2 tap Canvas/Singleton_UI_Manager/Close_Button_X\n5 tap Singleton_UI_Manager/Close_Button_X\n", 8),
            std::nullopt);
  EXPECT_EQ(m.clicks, "Close Close ");
}

// The list holds only what a tap reaches, so a path it shows can be tapped; a namesake out of reach
// does not make a tap ambiguous.
TEST(InputScriptTap, TheListHoldsOnlyWhatATapReaches) {
  struct Case {
    const char* name;
    std::function<void(TapMenu&)> change;
    bool listed;
    const char* why;  // of a tap on Play; empty: it is tapped
  };
  // Builds a canvas sorted above the menu, with a button from y 1400 to 1920 that lies over Play.
  // Only the canvas is disabled and its objects stay active, so its controls must be left out
  // because of the canvas. With withPlay it also holds a second Play, which would make the bare
  // name ambiguous if it counted.
  const auto hiddenCanvas = [](TapMenu& t, bool withPlay) {
    auto* calendar = CreateGameObject("Calendar")->AddComponent<ui::Canvas>();
    calendar->sortingOrder = 5;
    ui::RectTransform* claim = t.ui.Box("Claim", {0, 1400, 1080, 520}, &calendar->gameObject());
    claim->gameObject().AddComponent<ui::Image>();
    claim->gameObject().AddComponent<ui::Button>();
    if (withPlay)
      t.ui.Panel("Play", {100, 1600, 300, 200}, &calendar->gameObject())->gameObject().AddComponent<ui::Button>();
    calendar->SetEnabled(false);
  };
  // Being listed and being tappable differ in one case: a disabled button is still listed, but a
  // tap on it is refused.
  const Case cases[] = {
      {"on screen", [](TapMenu&) {}, true, ""},
      {"covered",
       [](TapMenu& t) {
         t.ui.Panel("Popup", {0, 1500, 1080, 400});
       },
       false, "covered by Canvas/Popup"},
      {"off the screen",
       [](TapMenu& t) { t.play->gameObject().GetComponent<ui::RectTransform>()->anchoredPosition.x = -900; }, false,
       "off the screen"},
      {"on a hidden canvas, with a namesake there", [&](TapMenu& t) { hiddenCanvas(t, true); }, true, ""},
      {"under a group the pointer passes through",
       [](TapMenu& t) { t.menu->gameObject().AddComponent<ui::CanvasGroup>()->blocksRaycasts = false; }, false,
       "nothing there takes the pointer"},
      {"disabled", [](TapMenu& t) { t.play->interactable = false; }, true, "not interactable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TapMenu fresh;
    hiddenCanvas(fresh, false);  // a closed calendar lies over the menu in every case
    c.change(fresh);
    fresh.ui.app.RunFrames(1);
    const Input& input = fresh.ui.app.engine().input();
    std::vector<std::string> listed;
    for (const ui::ControlInfo& control : ReachableControls(input)) listed.push_back(control.path);
    // The count must be exactly one, so a path listed twice fails as well.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "Canvas/Menu/Play"), c.listed ? 1 : 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "Calendar/Claim"), 0) << "a hidden canvas is out of reach";
    // The bare name is used here, so the namesake case would fail if the hidden Play were among
    // the matches.
    const auto point = FindTapPoint("Play", input);
    if (*c.why) {
      EXPECT_NE(std::get<std::string>(point).find(c.why), std::string::npos) << std::get<std::string>(point);
    } else {
      EXPECT_TRUE(std::holds_alternative<Vec2>(point)) << std::get<std::string>(point);
    }
    // Repeats the check for whatever else is listed, such as Quit in the cases that leave it in
    // reach.
    TapMenu::ExpectEveryListedPathTaps(input);
  }
}

// A switch fades one caption out for the other: the list names the one in view.
TEST(InputScriptTap, TheListedTextIsTheCaptionInView) {
  struct Case {
    std::uint8_t offAlpha, onAlpha;
    float onGroupAlpha;
    const char* text;
  };
  // What counts is the label's alpha times that of its group: in the last case 255 * 0 is 0, so
  // the 80 of OFF wins. In the third, 90 must be too faint to count as readable, or OFF would be
  // taken for coming first.
  const Case cases[] = {{255, 0, 1, "OFF"},
                        {0, 255, 1, "ON"},
                        {90, 170, 1, "ON"},    // fading in
                        {200, 255, 1, "OFF"},  // both readable: the first
                        {80, 255, 0, "OFF"}};  // neither: the less faint
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TapMenu m;
    // With the first caption left on, "PLAY" would compete with the two captions under test.
    m.play->gameObject().GetComponentInChildren<ui::Label>()->gameObject().SetActive(false);  // the plain caption
    ui::RectTransform* captions = ui::CreateUiObject("Captions", &m.play->gameObject());
    const auto caption = [&](const char* name, const char* text, std::uint8_t alpha) {
      ui::Label* label = ui::CreateUiObject(name, &captions->gameObject())->gameObject().AddComponent<ui::Label>();
      label->text = text;
      label->color.a = alpha;
      return label;
    };
    caption("Off", "OFF", c.offAlpha);
    // The group sits on the On label's own object, so it fades that caption alone.
    caption("On", "ON", c.onAlpha)->gameObject().AddComponent<ui::CanvasGroup>()->alpha = c.onGroupAlpha;
    m.ui.app.RunFrames(1);
    const auto found = ui::FindControls(ui::ActiveControls(), "Play");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text, c.text);
  }
}

}  // namespace
