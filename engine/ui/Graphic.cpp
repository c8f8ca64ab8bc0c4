/*
 * Finds a graphic's rectangle, adding one when the object has none, and works out its final colour
 * from tint, state and group alpha.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

RectTransform& Graphic::rectTransform() {
  if (!rect_) {
    RectTransform* found = gameObject().GetComponent<RectTransform>();
    rect_ = found ? found : gameObject().AddComponent<RectTransform>();
  }
  return *rect_;
}

Color Graphic::DrawColor(const GraphicContext& context) const {
  return WithAlpha(Multiply(color, stateColor), context.alpha);
}

Color Multiply(Color a, Color b) {
  // Adding 127 before dividing rounds to nearest: 255 leaves the other channel unchanged, and 128
  // x 128 gives 64.
  auto ch = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

Color WithAlpha(Color c, float alpha) {
  c.a = static_cast<std::uint8_t>(std::lround(c.a * std::clamp(alpha, 0.0f, 1.0f)));
  return c;
}

}  // namespace engine::ui
