/*
 * Tests the outline and fill functions as plain numbers, with no renderer involved. Fills are
 * worked out on a unit square with y pointing up, and the signed area of the resulting polygon is
 * the main measure: positive for a counter-clockwise outline. Fill tests take its absolute value,
 * so they leave the winding open. The functions write into a vector the caller passes, and the
 * tests reuse one vector over several calls, so a call has to replace the old points rather than
 * add to them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/Geometry.h"

using namespace engine;

namespace {

struct RadialCase {
  float amount;
  int origin;
  bool clockwise;
};

// Fill amounts at multiples of 1/8 meet the square's corners or edge midpoints,
// where the covered share of the square equals the amount.
TEST(RadialFill, CoversItsShareOfTheSquare) {
  // At 0.125 the fill is the triangle centre, edge midpoint, corner: 0.5 * 0.5 / 2 = 0.125.
  // Between these steps angle and area part ways: 1/16 of a turn covers about 0.052, not 0.0625,
  // so new cases must stay on eighths.
  const RadialCase cases[] = {{0.125f, 0, true},  {0.25f, 0, true},  {0.5f, 1, false}, {0.75f, 2, true},
                              {0.375f, 3, false}, {0.875f, 1, true}, {1.0f, 0, true},  {0.625f, 2, false}};
  std::vector<Vec2> polygon;
  for (const RadialCase& c : cases) {
    geometry::RadialFill(c.amount, c.origin, c.clockwise, polygon);
    EXPECT_NEAR(std::abs(geometry::SignedArea(polygon)), c.amount, 1e-4f)
        << "amount " << c.amount << " origin " << c.origin << " clockwise " << c.clockwise;
  }
}

TEST(RadialFill, QuarterFromTheBottomClockwiseIsTheBottomLeftQuadrant) {
  std::vector<Vec2> polygon;
  geometry::RadialFill(0.25f, 0, true, polygon);
  EXPECT_NEAR(std::abs(geometry::SignedArea(polygon)), 0.25f, 1e-5f);
  // The limits and the area work together: a polygon inside a quadrant of area 0.25 that has area
  // 0.25 must fill it. The centre (0.5, 0.5) lies on both limits, hence the tolerance.
  for (Vec2 p : polygon) {
    EXPECT_LE(p.x, 0.5f + 1e-5f);
    EXPECT_LE(p.y, 0.5f + 1e-5f);
  }
  geometry::RadialFill(0.25f, 0, false, polygon);  // counter-clockwise: the bottom-right one
  for (Vec2 p : polygon) EXPECT_GE(p.x, 0.5f - 1e-5f);
}

TEST(RadialFill, NothingAtZeroAndClampedAboveOne) {
  std::vector<Vec2> polygon;
  geometry::RadialFill(0, 0, true, polygon);
  EXPECT_TRUE(polygon.empty());
  geometry::RadialFill(1.7f, 2, false, polygon);
  EXPECT_NEAR(std::abs(geometry::SignedArea(polygon)), 1.0f, 1e-5f);
}

TEST(LinearFill, KeepsTheOriginSide) {
  struct Case {
    FillMethod method;
    float amount;
    int origin;
    Rect expected;
  };
  // Origin 1 keeps the far side, so the start moves: 1 - 0.3 = 0.7 and 1 - 0.6 = 0.4. An amount of
  // -1 is clamped to zero width but keeps the full height.
  const Case cases[] = {{FillMethod::Horizontal, 0.3f, 0, {0, 0, 0.3f, 1}},
                        {FillMethod::Horizontal, 0.3f, 1, {0.7f, 0, 0.3f, 1}},
                        {FillMethod::Vertical, 0.6f, 0, {0, 0, 1, 0.6f}},
                        {FillMethod::Vertical, 0.6f, 1, {0, 0.4f, 1, 0.6f}},
                        {FillMethod::Horizontal, -1, 0, {0, 0, 0, 1}}};
  for (const Case& c : cases) {
    const Rect r = geometry::LinearFill(c.method, c.amount, c.origin);
    EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(r.width, c.expected.width, 1e-5f);
    EXPECT_NEAR(r.height, c.expected.height, 1e-5f);
  }
}

TEST(RoundedRect, AreaMatchesTheRoundedShape) {
  struct Case {
    Rect rect;
    float radius;
    float expectedRadius;  // after clamping to half the shorter side
  };
  const Case cases[] = {{{0, 0, 200, 100}, 20, 20}, {{10, 10, 100, 100}, 0, 0}, {{0, 0, 300, 60}, 80, 30}};
  std::vector<Vec2> contour;
  for (const Case& c : cases) {
    geometry::RoundedRect(c.rect, c.radius, 24, contour);
    const float r = c.expectedRadius;
    // Rounding cuts (4 - pi) * r * r off the four corners together. For 300 x 60 the radius 80 is
    // clamped to 30, so about 773 of 18000 goes. The tolerance is relative because arcs built from
    // straight pieces fall slightly short.
    const float expected = c.rect.width * c.rect.height - (4 - std::numbers::pi_v<float>)*r * r;
    EXPECT_NEAR(geometry::SignedArea(contour), expected, expected * 0.002f);  // counter-clockwise
  }
}

// A radius of half the shorter side makes a pill (a circle for a square): every
// point of the outline moved by d lies d from it, with no spike where the halves meet.
TEST(RoundedRect, APillOffsetStaysAPill) {
  const Rect pills[] = {{0, 0, 300, 100}, {0, 0, 100, 300}, {40, 40, 120, 120}};
  std::vector<Vec2> contour, moved;
  for (const Rect& pill : pills) {
    const float r = std::min(pill.width, pill.height) * 0.5f;
    geometry::RoundedRect(pill, r, 6, contour);
    // The modulo also checks the closing edge from the last point to the first.
    for (std::size_t i = 0; i < contour.size(); ++i)
      EXPECT_GT(Vec2::Distance(contour[i], contour[(i + 1) % contour.size()]), 0.01f) << "a repeated point";
    // The pill is every point within r of the segment between its end centres.
    const Vec2 a{pill.x + r, pill.y + r}, b{pill.xMax() - r, pill.yMax() - r};
    auto fromSegment = [&](Vec2 p) {
      const Vec2 ab = b - a;
      // The square has both end centres in one place, so t is set to 0 to avoid dividing by zero
      // and the distance is simply that to the centre.
      const float t = ab.SqrLength() > 0 ? Clamp01(Vec2::Dot(p - a, ab) / ab.SqrLength()) : 0;
      return Vec2::Distance(p, a + ab * t);
    };
    for (float d : {-6.0f, 6.0f}) {
      geometry::Offset(contour, d, moved);
      for (Vec2 p : moved) EXPECT_NEAR(fromSegment(p) - r, d, 0.5f) << pill.width << " x " << pill.height;
    }
  }
}

TEST(Offset, MovesEdgesParallel) {
  const std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  std::vector<Vec2> out;
  geometry::Offset(square, 2, out);
  EXPECT_NEAR(geometry::SignedArea(out), 14 * 14, 1e-3f);
  // The same square wound the other way: a negative distance must still shrink it, to 10 - 2 * 2 =
  // 6 a side, so the sign means outward or inward whatever the winding.
  const std::vector<Vec2> clockwise(square.rbegin(), square.rend());
  geometry::Offset(clockwise, -2, out);
  EXPECT_NEAR(std::abs(geometry::SignedArea(out)), 6 * 6, 1e-3f);
}

}  // namespace
