/*
 * Parses markup strings with ParseRichText and compares the resulting spans, each a piece of text
 * or a picture with its full style. The helpers build expected spans by starting from kBase and
 * changing only what a tag should change.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/ui/RichText.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The size of 40 is what percentages refer to, so <size=150%> gives 60.
const TextStyle kBase{Color::White(), false, 40, false, false};

TextSpan Plain(std::string text) { return {std::move(text), kBase, {}}; }
// Sets hasColor along with the colour, because a span coloured by a tag must differ from one that
// merely has the base colour.
TextSpan Colored(std::string text, Color c) {
  TextSpan s = Plain(std::move(text));
  s.style.color = c;
  s.style.hasColor = true;
  return s;
}
TextSpan Sized(std::string text, float size) {
  TextSpan s = Plain(std::move(text));
  s.style.size = size;
  return s;
}
TextSpan Struck(std::string text) {
  TextSpan s = Plain(std::move(text));
  s.style.strike = true;
  return s;
}
TextSpan Bold(std::string text) {
  TextSpan s = Plain(std::move(text));
  s.style.bold = true;
  return s;
}
// A picture span has no text; its name is what marks it as a picture.
TextSpan Picture(std::string name) { return {{}, kBase, std::move(name)}; }

constexpr Color kRed{255, 0, 0, 255};

}  // namespace

TEST(RichText, ParsesTheGamesMarkup) {
  struct Case {
    const char* markup;
    std::vector<TextSpan> spans;
    bool logged = false;  // a warning about text shown as it stands
  };
  // Closing a tag returns to the style around it, so "d" is red again after the inner colour ends.
  // Neighbouring text of equal style forms one span, as in "CHIẾN DỊCH!". Unknown tags and bad
  // values stay as text with a warning, while an unclosed tag or a stray closing one passes
  // silently.
  const std::vector<Case> cases = {
      {"plain text", {Plain("plain text")}},
      {"a<color=red>b<color=#00FF0080>c</color>d</color>e",
       {Plain("a"), Colored("b", kRed), Colored("c", {0, 255, 0, 128}), Colored("d", kRed), Plain("e")}},
      {"<color=#FAB037>gold</color>", {Colored("gold", {0xFA, 0xB0, 0x37, 255})}},
      {"<color=\"Grey\">q</color>", {Colored("q", {128, 128, 128, 255})}},
      {"<size=30>x</size><size=150%>y</size>z", {Sized("x", 30), Sized("y", 60), Plain("z")}},
      {"Buy <sprite name=gold> 5", {Plain("Buy "), Picture("gold"), Plain(" 5")}},
      {"<sprite name=\"gem\">", {Picture("gem")}},
      {"<s>old</s> new", {Struck("old"), Plain(" new")}},
      {"<uppercase>chiến dịch</uppercase>!", {Plain("CHIẾN DỊCH!")}},
      {"<b>bold</b>", {Bold("bold")}},
      {"x<br>y\nz", {Plain("x\ny\nz")}},
      {"a <wave>b</wave>", {Plain("a <wave>b</wave>")}, true},
      {"<color=nocolour>z", {Plain("<color=nocolour>z")}, true},
      {"<size=big>z", {Plain("<size=big>z")}, true},
      {"<color=red>never closed", {Colored("never closed", kRed)}},
      {"1 < 2", {Plain("1 < 2")}},
      {"</color>stray", {Plain("stray")}},
      {"", {}},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps one row's warnings out of the next row's count.
    LogCapture log;
    EXPECT_EQ(ParseRichText(c.markup, kBase), c.spans) << c.markup;
    EXPECT_EQ(log.CountLevel(LogLevel::Warning) > 0, c.logged) << c.markup;
  }
}
