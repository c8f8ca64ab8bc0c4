#pragma once
#include <string_view>

#include "engine/render/TextCache.h"

namespace engine::ui {

/// What line breaking needs to know about fonts and pictures, so layout can be
/// computed (and tested) without drawing.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual FontMetrics Metrics(const FontStyle& style) = 0;
  virtual float Width(const FontStyle& style, std::string_view utf8) = 0;
  /// Height of the run's picture: the font's line box, or taller where marks
  /// rise above the font's ascent (Vietnamese capitals with two accents do).
  virtual float Height(const FontStyle& style, std::string_view /*utf8*/) { return Metrics(style).height; }
  /// Width over height of an inline picture.
  virtual float SpriteAspect(std::string_view /*sprite*/) { return 1; }
};

}  // namespace engine::ui
