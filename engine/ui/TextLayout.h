#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasurer.h"

namespace engine::ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutSettings {
  Vec2 size{100, 100};  // the box the text is laid out in, canvas pixels
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;        // break lines at spaces (or inside a word too long for a line)
  float lineSpacing = 1;   // multiplies the font's line height
  float scale = 1;         // multiplies every size (auto-size shrinks text with it)
  bool breakWords = true;  // with wrap: a word wider than the box is cut between code points, else it overflows
};

/// One piece of a line in one style: text, or an inline picture.
struct PlacedRun {
  std::string text;
  std::string sprite;
  FontStyle font;
  Color color;
  bool hasColor = false;  // from a colour tag; otherwise the label's colour
  bool strike = false;
  Rect box;  // relative to the layout box's bottom-left corner; for text the run's line box, taller by any accents
  float baseline = 0;
};

struct TextLayout {
  std::vector<PlacedRun> runs;
  int lineCount = 0;
  Vec2 textSize{};  // the widest line and the height of all lines, accents above the first line included
  /// Text wider than the box (a word that could not be broken, or no wrap) or taller.
  bool overflows = false;
};

/// Breaks spans into lines and places them in the box.
TextLayout LayoutText(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings, TextMeasurer& measurer);

/// The largest scale in [minScale, 1] at which the text fits the box in at most
/// `maxLines` lines (0: any number), found by halving the interval to within a
/// pixel of size; nothing when it does not fit even at minScale.
std::optional<float> FitScale(const std::vector<TextSpan>& spans, TextLayoutSettings settings, TextMeasurer& measurer,
                              float minScale, float baseSize, int maxLines = 0);

}  // namespace engine::ui
