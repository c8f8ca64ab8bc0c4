#pragma once
#include <algorithm>
#include <cmath>

#include "engine/render/RenderTypes.h"

namespace engine::ui {

/// A 2D affine map (scale, rotation, translation) from a rect transform's own
/// space to the canvas. Columns: where the x and y axes go, and the origin.
struct Affine {
  float xx = 1, xy = 0;  // image of (1, 0)
  float yx = 0, yy = 1;  // image of (0, 1)
  float tx = 0, ty = 0;

  /// Translation, then rotation (degrees, counter-clockwise), then scale.
  static Affine Place(Vec2 position, float degrees, Vec2 scale) {
    const float r = degrees * kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {c * scale.x, s * scale.x, -s * scale.y, c * scale.y, position.x, position.y};
  }

  Vec2 Apply(Vec2 p) const { return {xx * p.x + yx * p.y + tx, xy * p.x + yy * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {xx * v.x + yx * v.y, xy * v.x + yy * v.y}; }

  /// This map after `inner` (inner's space -> this map's space -> ...).
  Affine operator*(const Affine& inner) const {
    const Vec2 x = ApplyVector({inner.xx, inner.xy});
    const Vec2 y = ApplyVector({inner.yx, inner.yy});
    const Vec2 t = Apply({inner.tx, inner.ty});
    return {x.x, x.y, y.x, y.y, t.x, t.y};
  }

  /// The inverse; a map that squashes space flat gives the origin for everything.
  Affine Inverse() const {
    const float det = xx * yy - yx * xy;
    if (std::abs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    const float ixx = yy / det, ixy = -xy / det, iyx = -yx / det, iyy = xx / det;
    return {ixx, ixy, iyx, iyy, -(ixx * tx + iyx * ty), -(ixy * tx + iyy * ty)};
  }

  Vec2 Scale() const { return {std::hypot(xx, xy), std::hypot(yx, yy)}; }
  float RotationDegrees() const { return std::atan2(xy, xx) * kRad2Deg; }

  /// The smallest canvas rectangle holding the mapped rectangle.
  Rect Bounds(const Rect& r) const {
    const Vec2 c[4] = {Apply({r.x, r.y}), Apply({r.xMax(), r.y}), Apply({r.x, r.yMax()}), Apply({r.xMax(), r.yMax()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace engine::ui
