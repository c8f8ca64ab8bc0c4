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
  /// Width over height of an inline picture.
  virtual float SpriteAspect(std::string_view /*sprite*/) { return 1; }
};

}  // namespace engine::ui
