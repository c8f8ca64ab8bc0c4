#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

/// The look of a stretch of text.
struct TextStyle {
  Color color = Color::White();
  bool hasColor = false;  // a colour tag chose `color`; otherwise the label's own colour shows
  float size = 40;        // canvas pixels (the font's em size)
  bool bold = false;
  bool strike = false;
  constexpr bool operator==(const TextStyle&) const = default;
};

/// A stretch of text in one style, or an inline picture. '\n' in `text` breaks
/// the line; upper case has already been applied.
struct TextSpan {
  std::string text;
  TextStyle style;
  std::string sprite;  // set (and text empty) for an inline picture drawn at the text height
  bool operator==(const TextSpan&) const = default;
};

/// Splits the game's markup into spans:
///   <color=red> (red green blue white black yellow orange purple grey gray cyan magenta),
///   <color=#RRGGBB> and <color=#RRGGBBAA>, </color>;  <size=40> (pixels), <size=120%> (of `base`), </size>;
///   <sprite name=coin>;  <s>..</s> strike-through;  <b>..</b>;  <uppercase>..</uppercase>;  <br> as "\n".
/// Values may be quoted. A tag left open lasts to the end. Anything else in
/// angle brackets, and a '<' with no '>', is shown as it stands (logged once).
std::vector<TextSpan> ParseRichText(std::string_view markup, const TextStyle& base);

}  // namespace engine::ui
