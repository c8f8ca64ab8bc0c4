#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

/// A rectangle on the reference canvas (1080 wide): (x, y) is its bottom-left
/// corner, y grows upwards (the same convention as engine::Input positions).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  constexpr bool operator==(const Rect&) const = default;

  /// The overlap of two rectangles; empty (zero size) when they do not meet.
  static Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

/// Part of a picture in 0..1 of its width and height, from its bottom-left
/// corner. Pictures are rasterised at several sizes, so parts are never given
/// in texels.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  constexpr bool operator==(const UvRect&) const = default;
};

/// How a picture is drawn: where its pivot lands and how it is turned and tinted.
struct SpriteDraw {
  Vec2 position{};         // canvas pixels: where the pivot lands
  Vec2 size{100, 100};     // canvas pixels
  Vec2 pivot{0.5f, 0.5f};  // 0..1 of the size, from the bottom left
  float rotation = 0;      // degrees, counter-clockwise about the pivot
  Color tint = Color::White();
  float opacity = 1;  // multiplies the tint's alpha
  bool flipX = false;
  bool flipY = false;
  UvRect source{};  // the part of the picture to show

  /// A picture filling `r` exactly, unrotated.
  static SpriteDraw In(const Rect& r) {
    SpriteDraw d;
    d.position = {r.x, r.y};
    d.size = {r.width, r.height};
    d.pivot = {0, 0};
    return d;
  }
};

/// Partial display of a picture, as health bars and clocks use it.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
/// Radial360: 0 bottom, 1 right, 2 top, 3 left.
struct Fill {
  FillMethod method = FillMethod::Horizontal;
  float amount = 1;  // 0..1
  int origin = 0;
  bool clockwise = true;  // radial fills only
};

enum class GradientDirection { None, Vertical, Horizontal };

/// The look of an engine-drawn shape: fill or two-colour gradient, outline and
/// drop shadow. Everything is in canvas pixels.
struct ShapeStyle {
  Color fill = Color::White();
  Color fillTo = Color::White();                         // the gradient's other end
  GradientDirection gradient = GradientDirection::None;  // Vertical: fill at the top, fillTo at the bottom
                                                         // Horizontal: fill at the left, fillTo at the right
  Color outline = Color::Clear();
  float outlineWidth = 0;  // drawn inside the shape's edge
  Color shadow = Color::Clear();
  Vec2 shadowOffset{0, -8};
  float shadowSoftness = 8;  // width of the shadow's fade

  static ShapeStyle Solid(Color c) {
    ShapeStyle s;
    s.fill = s.fillTo = c;
    return s;
  }
};

}  // namespace engine
