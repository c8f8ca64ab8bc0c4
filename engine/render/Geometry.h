#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

/// Outlines of the shapes and fills the renderer draws, as plain polygons, so
/// the geometry can be checked without drawing anything.
namespace engine::geometry {

/// Segments for a quarter circle of this radius in output pixels: smooth
/// without wasting triangles on tiny corners.
int QuarterSegments(float radiusPixels);

/// The outline of a rounded rectangle, counter-clockwise (y up). Radius is
/// clamped to half the shorter side; 0 gives the four corners.
void RoundedRect(const Rect& rect, float radius, int quarterSegments, std::vector<Vec2>& out);

/// Points on an arc from `startDegrees` sweeping `sweepDegrees` (positive is
/// counter-clockwise), ends included.
void Arc(Vec2 center, float radius, float startDegrees, float sweepDegrees, int segments, std::vector<Vec2>& out);

/// The part of the unit square a Radial360 fill shows, as a fan: the centre
/// first, then the boundary from the origin side round to the fill's end.
/// Empty for amount 0.
void RadialFill(float amount, int origin, bool clockwise, std::vector<Vec2>& out);

/// The part of the unit square a Horizontal or Vertical fill shows.
Rect LinearFill(FillMethod method, float amount, int origin);

/// Moves each point of a convex polygon along its corner's outward direction
/// (negative moves inward), keeping edges parallel (mitred corners).
void Offset(std::span<const Vec2> polygon, float distance, std::vector<Vec2>& out);

/// Area of a simple polygon (positive when counter-clockwise).
float SignedArea(std::span<const Vec2> polygon);

}  // namespace engine::geometry
