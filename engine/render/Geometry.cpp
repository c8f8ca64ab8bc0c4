/*
 * Builds outlines as lists of points in a vector the caller supplies. RoundedRect, RadialFill and
 * Offset clear that vector first, while Arc appends to what is there. Offset asks SignedArea for
 * the winding to know which side is outward, and the two fills work in the unit square.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry {

int QuarterSegments(float radiusPixels) {
  if (radiusPixels <= 0.5f) return 0;
  // Grows with the square root of the radius: 10 pixels give 6 segments, 40 pixels give 11. The 0
  // returned for half a pixel or less makes RoundedRect fall back to square corners.
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(radiusPixels) * 1.6f)), 2, 24);
}

void RoundedRect(const Rect& rect, float radius, int quarterSegments, std::vector<Vec2>& out) {
  out.clear();
  radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  if (radius <= 0 || quarterSegments <= 0) {
    out.push_back({rect.x, rect.y});
    out.push_back({rect.xMax(), rect.y});
    out.push_back({rect.xMax(), rect.yMax()});
    out.push_back({rect.x, rect.yMax()});
    return;
  }
  const Vec2 centers[4] = {{rect.xMax() - radius, rect.y + radius},
                           {rect.xMax() - radius, rect.yMax() - radius},
                           {rect.x + radius, rect.yMax() - radius},
                           {rect.x + radius, rect.y + radius}};
  // Corners in counter-clockwise order starting at the bottom right. With the
  // radius at half a side, one corner ends where the next begins: keep that point once.
  const float same = radius * 1e-4f;
  auto add = [&](Vec2 p) {
    if (out.empty() || std::abs(p.x - out.back().x) > same || std::abs(p.y - out.back().y) > same) out.push_back(p);
  };
  for (int c = 0; c < 4; ++c) {
    // Corner 0 turns from -90 to 0 degrees, corner 1 from 0 to 90, and so on. Both ends are
    // included, so a corner yields quarterSegments + 1 points before repeats are dropped.
    const float start = -90.0f + 90.0f * static_cast<float>(c);
    for (int i = 0; i <= quarterSegments; ++i) {
      const float a = (start + 90.0f * static_cast<float>(i) / static_cast<float>(quarterSegments)) * kDeg2Rad;
      add({centers[c].x + std::cos(a) * radius, centers[c].y + std::sin(a) * radius});
    }
  }
  // The last corner can end on the very first point, which add never compares with. In a rectangle
  // 10 wide with radius 5 both lie at x + 5 on the bottom edge.
  if (std::abs(out.back().x - out.front().x) <= same && std::abs(out.back().y - out.front().y) <= same) out.pop_back();
}

void Arc(Vec2 center, float radius, float startDegrees, float sweepDegrees, int segments, std::vector<Vec2>& out) {
  // Zero or fewer segments would break the division below; with one, both ends are still written.
  segments = std::max(segments, 1);
  for (int i = 0; i <= segments; ++i) {
    const float a = (startDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(segments)) * kDeg2Rad;
    out.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
  }
}

namespace {

// Where a ray from the square's centre at `degrees` leaves the unit square.
Vec2 SquareEdge(float degrees) {
  const float a = degrees * kDeg2Rad;
  const float c = std::cos(a), s = std::sin(a);
  // Stretches the direction until its larger component is half a side. At 45 degrees both are
  // 0.707, so reach is 0.707 and the ray ends in the corner (1, 1).
  const float reach = 0.5f / std::max(std::abs(c), std::abs(s));
  return {0.5f + c * reach, 0.5f + s * reach};
}

}  // namespace

void RadialFill(float amount, int origin, bool clockwise, std::vector<Vec2>& out) {
  out.clear();
  amount = Clamp01(amount);
  if (amount <= 0) return;
  // Origins 0 to 3 start the fill at (0.5, 0), (1, 0.5), (0.5, 1) and (0, 0.5); other values are
  // clamped to that range.
  static constexpr float kOriginDegrees[4] = {-90, 0, 90, 180};
  const float start = kOriginDegrees[std::clamp(origin, 0, 3)];
  const float sweep = amount * 360.0f * (clockwise ? -1.0f : 1.0f);
  out.push_back({0.5f, 0.5f});
  out.push_back(SquareEdge(start));
  // The square's corners sit at odd multiples of 45 degrees; add each one the sweep passes.
  const float step = clockwise ? -90.0f : 90.0f;
  // Finds the first corner past the start. From -90 degrees that is -45 counter-clockwise and -135
  // clockwise. A counter-clockwise half fill then ends at 90, so the loop adds -45 and 45 and
  // stops at 135.
  float corner = clockwise ? std::floor((start - 45.0f) / 90.0f) * 90.0f + 45.0f
                           : std::ceil((start - 45.0f) / 90.0f) * 90.0f + 45.0f;
  const float end = start + sweep;
  for (int i = 0; i < 4; ++i, corner += step) {
    const bool before = clockwise ? corner > end : corner < end;
    if (!before) break;
    out.push_back(SquareEdge(corner));
  }
  out.push_back(SquareEdge(end));  // at amount 1 this closes the fan
}

Rect LinearFill(FillMethod method, float amount, int origin) {
  amount = Clamp01(amount);
  // Origin 1 anchors the strip at the far edge: a Vertical amount of 0.25 covers y from 0.75 to 1.
  // Other origins grow from 0, and a method other than Vertical fills horizontally.
  if (method == FillMethod::Vertical) return origin == 1 ? Rect{0, 1 - amount, 1, amount} : Rect{0, 0, 1, amount};
  return origin == 1 ? Rect{1 - amount, 0, amount, 1} : Rect{0, 0, amount, 1};
}

void Offset(std::span<const Vec2> polygon, float distance, std::vector<Vec2>& out) {
  out.clear();
  const std::size_t n = polygon.size();
  if (n < 3) {
    out.assign(polygon.begin(), polygon.end());
    return;
  }
  const float orientation = SignedArea(polygon) >= 0 ? 1.0f : -1.0f;
  auto edgeNormal = [&](Vec2 a, Vec2 b) {
    const Vec2 d = (b - a).Normalized();
    return Vec2{d.y, -d.x} * orientation;  // outward for either winding
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 prev = polygon[(i + n - 1) % n], cur = polygon[i], next = polygon[(i + 1) % n];
    Vec2 n1 = edgeNormal(prev, cur), n2 = edgeNormal(cur, next);
    // A repeated point has no edge on one side: the other edge alone gives the direction.
    if (n1.SqrLength() == 0) n1 = n2;
    if (n2.SqrLength() == 0) n2 = n1;
    Vec2 m = (n1 + n2).Normalized();
    // Opposite normals cancel out where the outline doubles back on itself, which leaves no
    // direction between them; the first edge's normal stands in.
    if (m.SqrLength() == 0) m = n1;
    // Dividing by this cosine keeps the moved edges `distance` away from the old ones. At a
    // square's corner it is 0.707, so the point moves 1.41 times the distance; the lower bound of
    // 0.25 caps that at 4 times.
    const float cosHalf = std::max(Vec2::Dot(m, n1), 0.25f);  // limits spikes at sharp corners
    out.push_back(cur + m * (distance / cosHalf));
  }
}

float SignedArea(std::span<const Vec2> polygon) {
  float twice = 0;
  for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    // Sums one cross product per edge. The unit square taken counter-clockwise from (0, 0) gives
    // 0, 1, 1 and 0, so twice the area is 2.
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

}  // namespace engine::geometry
