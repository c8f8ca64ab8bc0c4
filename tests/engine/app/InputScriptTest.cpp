#include <gtest/gtest.h>

#include "engine/app/InputScript.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

TEST(InputScript, ReadsEventsAndTurnsTheCanvasRightWayUp) {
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
  EXPECT_EQ(press.position, (Vec2{540, 220}));
  EXPECT_EQ(script.events()[2].action, InputScript::Action::Move);
  EXPECT_EQ(script.events()[3].action, InputScript::Action::Release);
}

TEST(InputScript, BadLinesAreReportedWithTheirLineNumber) {
  struct Case {
    const char* line;
    const char* why;
  };
  const Case cases[] = {{"12 540 press", "expected"},
                        {"0 10 10 press", "whole number"},
                        {"x 10 10 press", "whole number"},
                        {"5 ten 10 press", "numbers"},
                        {"5 10 10 tap", "unknown action \"tap\""},
                        {"5 1081 10 press", "outside"},
                        {"5 10 -1 move", "outside"},
                        {"5 10 10 press extra", "expected"},
                        {"5 key escape", "unknown key \"escape\""},
                        {"5 key", "expected \"frame key"}};
  for (const Case& c : cases) {
    LogCapture log;
    const InputScript script = InputScript::Parse(std::string("1 10 10 press\n# note\n") + c.line + "\n2 10 10 release\n", "tap.txt");
    EXPECT_EQ(script.events().size(), 2u) << c.line;  // the good lines stay
    ASSERT_EQ(script.errors().size(), 1u) << c.line;
    EXPECT_NE(script.errors()[0].find("line 3:"), std::string::npos) << script.errors()[0];
    EXPECT_NE(script.errors()[0].find(c.why), std::string::npos) << script.errors()[0];
    EXPECT_TRUE(log.Contains("tap.txt line 3")) << c.line;
  }
}

TEST(InputScript, AppliesEachFramesEventsInFileOrder) {
  InputScript script = InputScript::Parse("2 100 100 press\n2 200 100 move\n4 300 100 release\n");
  Input input;
  script.Apply(1, input);
  EXPECT_FALSE(input.GetPointer());
  script.Apply(2, input);
  EXPECT_TRUE(input.GetPointerDown());
  EXPECT_EQ(input.PointerPosition(), (Vec2{200, 1820}));
  input.EndFrame();
  script.Apply(3, input);
  script.Apply(4, input);
  EXPECT_TRUE(input.GetPointerUp());
  EXPECT_EQ(input.PointerPosition(), (Vec2{300, 1820}));
}

TEST(InputScript, TypesTextAndEditingKeys) {
  InputScript script = InputScript::Parse("3 text Tiếng  Việt \n3 key backspace\n");
  Input input;
  script.Apply(3, input);
  const auto& edits = input.text().edits();
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_EQ(edits[0].kind, TextEdit::Kind::Insert);
  EXPECT_EQ(edits[0].text, "Tiếng  Việt ");  // the rest of the line as written, spaces kept
  EXPECT_EQ(edits[1].kind, TextEdit::Kind::Backspace);
}

TEST(InputScript, MissingFileIsReported) {
  LogCapture log;
  EXPECT_FALSE(InputScript::Load("/nonexistent/taps.txt"));
  EXPECT_TRUE(log.Contains("/nonexistent/taps.txt"));
}

}  // namespace
