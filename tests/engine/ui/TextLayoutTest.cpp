#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "UiTestSupport.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"

using namespace uitest;

namespace {

const TextStyle kBase{Color::White(), false, 20, false, false};  // 10 px a code point, lines 24 px apart

// The text of each line, top to bottom, joined by '|'; pictures show as '#'.
std::string Lines(const TextLayout& layout) {
  std::map<float, std::string, std::greater<>> byBaseline;
  for (const PlacedRun& r : layout.runs) byBaseline[r.baseline] += r.sprite.empty() ? r.text : "#";
  std::string out;
  float previous = 0;
  bool first = true;
  for (const auto& [baseline, text] : byBaseline) {
    if (!first) {
      // Lines with no run (empty ones) still take their height.
      for (float gap = previous - baseline; gap > 24 * 1.5f; gap -= 24) out += '|';
      out += '|';
    }
    out += text;
    previous = baseline;
    first = false;
  }
  return out;
}

}  // namespace

TEST(TextLayout, WrapsWordsInTheBox) {
  struct Case {
    const char* markup;
    float width;
    bool wrap;
    const char* lines;
    int lineCount;
  };
  const Case cases[] = {
      {"hello world", 200, true, "hello world", 1},
      {"hello world again", 100, true, "hello|world|again", 3},
      {"ab cd ef", 50, true, "ab cd|ef", 2},
      {"abcdefghijkl", 50, true, "abcde|fghij|kl", 3},
      {"one\n\ntwo", 200, true, "one||two", 3},
      {"a<br>b", 200, true, "a|b", 2},
      {"hi <color=red>there</color> you", 80, true, "hi there|you", 2},
      {"Chiến dịch", 50, true, "Chiến|dịch", 2},
      {"pay <sprite name=coin> 5", 50, true, "pay|# 5", 2},
      {"hello world again", 100, false, "hello world again", 1},
      {"cut sh\xe1\xba", 40, true, "cut|sh\xe1\xba", 2},  // a broken code point still lays out
  };
  FixedWidthMeasurer measurer;
  for (const Case& c : cases) {
    TextLayoutSettings settings;
    settings.size = {c.width, 500};
    settings.wrap = c.wrap;
    const TextLayout layout = LayoutText(ParseRichText(c.markup, kBase), settings, measurer);
    EXPECT_EQ(Lines(layout), c.lines) << c.markup;
    EXPECT_EQ(layout.lineCount, c.lineCount) << c.markup;
    for (const PlacedRun& r : layout.runs) {
      if (c.wrap) {
        EXPECT_LE(r.box.xMax(), c.width + 0.01f) << c.markup;
      }
    }
  }
}

TEST(TextLayout, AlignsLinesInTheBox) {
  struct Case {
    HorizontalAlign h;
    VerticalAlign v;
    Vec2 runAt;  // bottom-left of "abc" (30 x 20, baseline 16 above its bottom) in a 200 x 100 box
  };
  const Case cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, {0, 80}},
      {HorizontalAlign::Center, VerticalAlign::Middle, {85, 40}},
      {HorizontalAlign::Right, VerticalAlign::Bottom, {170, 0}},
  };
  FixedWidthMeasurer measurer;
  for (const Case& c : cases) {
    const TextLayout layout = LayoutText(ParseRichText("abc", kBase), {{200, 100}, c.h, c.v}, measurer);
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_FLOAT_EQ(layout.runs[0].box.x, c.runAt.x);
    EXPECT_FLOAT_EQ(layout.runs[0].box.y, c.runAt.y);
    EXPECT_FLOAT_EQ(layout.runs[0].baseline, c.runAt.y + 4);
  }
}

TEST(TextLayout, InlinePicturesSitAtTheTextHeight) {
  FixedWidthMeasurer measurer;
  const TextLayout layout =
      LayoutText(ParseRichText("<size=40>x<sprite name=coin></size>", kBase), {{400, 100}}, measurer);
  ASSERT_EQ(layout.runs.size(), 2u);
  const PlacedRun& picture = layout.runs[1];
  EXPECT_EQ(picture.sprite, "coin");
  EXPECT_FLOAT_EQ(picture.box.x, 20);
  EXPECT_FLOAT_EQ(picture.box.width, 40);
  EXPECT_FLOAT_EQ(picture.box.height, 40);
  // Centred on the text's line box: from 8 below the baseline to 32 above.
  EXPECT_FLOAT_EQ(picture.box.y, picture.baseline - 8);
}

TEST(TextLayout, AutoSizeShrinksTextUntilItFits) {
  UiWorld ui;
  Label* label = ui.Box("label", {0, 0, 100, 24})->gameObject().AddComponent<Label>();
  label->text = "hello world";  // 110 px at size 20: two lines, too tall for the box
  label->fontSize = 20;
  label->autoSize = true;
  label->minFontSize = 10;
  FixedWidthMeasurer measurer;
  const TextLayout& layout = label->Layout(measurer);
  EXPECT_EQ(layout.lineCount, 1);
  EXPECT_FALSE(layout.overflows);
  EXPECT_EQ(layout.runs[0].font.size, 18);  // 11 code points x 9 px fit in 100

  label->minFontSize = 19;  // not allowed to shrink that far: stays at the floor and overflows
  EXPECT_TRUE(label->Layout(measurer).overflows);
  EXPECT_EQ(label->Layout(measurer).runs[0].font.size, 19);
}

TEST(TextLayout, FittedTextKeepsToOneLineDownToItsFloorThenTakesMoreAndNeverCutsAWord) {
  struct Case {
    const char* text;
    Vec2 box;
    float minFontSize;
    int maxLines, outline;
    int size, lines;
    bool overflows;
  };
  const Case cases[] = {
      {"ab cd", {40, 50}, 16, 2, 0, 16, 1, false},   // shrinks before it wraps
      {"ab cd", {40, 50}, 18, 2, 0, 20, 2, false},   // the floor is reached: two lines at full size
      {"ab cd", {44, 54}, 16, 2, 2, 16, 1, false},   // the outline keeps inside the box too
      {"ab cd", {40, 50}, 10, 0, 0, 20, 2, false},   // a paragraph wraps as the box allows
      {"REPLAY", {40, 50}, 10, 2, 0, 13, 1, false},  // one word shrinks...
      {"REPLAY", {40, 50}, 18, 2, 0, 18, 1, true},   // ...and at its floor runs over rather than break
  };
  UiWorld ui;
  FixedWidthMeasurer measurer;
  for (const Case& c : cases) {
    Label* label = ui.Box(c.text, {0, 0, c.box.x, c.box.y})->gameObject().AddComponent<Label>();
    label->text = c.text;
    label->fontSize = 20;
    label->autoSize = true;
    label->minFontSize = c.minFontSize;
    label->maxLines = c.maxLines;
    label->outlineWidth = c.outline;
    const TextLayout& layout = label->Layout(measurer);
    EXPECT_EQ(layout.runs.at(0).font.size, c.size) << c.text << " " << c.minFontSize;
    EXPECT_EQ(layout.lineCount, c.lines) << c.text << " " << c.minFontSize;
    EXPECT_EQ(layout.overflows, c.overflows) << c.text << " " << c.minFontSize;
    for (const PlacedRun& run : layout.runs) EXPECT_GE(run.box.x, static_cast<float>(c.outline)) << c.text;
  }
}

TEST(TextLayout, LabelsOfASizeGroupShowAtTheSizeTheLongestNeeds) {
  UiWorld ui;
  FixedWidthMeasurer measurer;
  auto group = std::make_shared<TextSizeGroup>();
  Label* labels[2];
  const char* texts[2] = {"ab", "abcdef"};  // 20 and 60 px at size 20, in boxes 40 wide
  for (int i = 0; i < 2; ++i) {
    labels[i] = ui.Box(texts[i], {0, 40.0f * static_cast<float>(i), 40, 30})->gameObject().AddComponent<Label>();
    labels[i]->text = texts[i];
    labels[i]->fontSize = 20;
    labels[i]->autoSize = true;
    labels[i]->minFontSize = 10;
    labels[i]->ShareSize(group);
  }
  EXPECT_EQ(labels[0]->Layout(measurer).runs.at(0).font.size, 13);
  EXPECT_EQ(labels[1]->Layout(measurer).runs.at(0).font.size, 13);
  labels[1]->gameObject().SetActive(false);  // a hidden member does not count
  EXPECT_EQ(labels[0]->Layout(measurer).runs.at(0).font.size, 20);
}

TEST(TextLayout, MarksAboveTheAscentGetRoomInTheLine) {
  FixedWidthMeasurer measurer;
  for (const char* text : {"A", "\xe1\xba\xa6"}) {  // "A", and "Ầ" whose picture is 28 px tall at size 20
    const TextLayout layout = LayoutText(ParseRichText(text, kBase), {{100, 24}}, measurer);
    const bool marked = text[0] != 'A';
    EXPECT_FLOAT_EQ(layout.textSize.y, marked ? 28 : 20) << text;
    EXPECT_EQ(layout.overflows, marked) << text;
    EXPECT_FLOAT_EQ(layout.runs.at(0).box.yMax(), 24) << text << ": the picture's top meets the box's top";
  }
}

TEST(TextLayout, LabelKeepsItsLayoutUntilTextOrSizeChanges) {
  UiWorld ui;
  RectTransform* rt = ui.Box("label", {0, 0, 300, 100});
  Label* label = rt->gameObject().AddComponent<Label>();
  label->text = "<color=red>Wave</color> 3";
  FixedWidthMeasurer measurer;
  label->Layout(measurer);
  const int afterFirst = measurer.widthCalls;
  EXPECT_GT(afterFirst, 0);
  label->color = {10, 20, 30, 128};  // colour is applied when drawing
  label->Layout(measurer);
  EXPECT_EQ(measurer.widthCalls, afterFirst);

  label->text = "<color=red>Wave</color> 4";
  label->Layout(measurer);
  const int afterText = measurer.widthCalls;
  EXPECT_GT(afterText, afterFirst);
  rt->sizeDelta = {200, 100};
  label->Layout(measurer);
  EXPECT_GT(measurer.widthCalls, afterText);
}
