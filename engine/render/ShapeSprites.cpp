/*
 * Paints a fixed set of pictures out of the renderer's rectangles, circles, rings and polygons.
 * Draw looks the shape name up in a constant table, wraps the source's colour list in a Palette
 * and calls the function found; nothing is kept between calls. The functions take lengths as
 * fractions of the box, so a picture scales with it. Later calls paint over earlier ones, so the
 * order inside a function is its layering from back to front. The y axis points up: yMax is the
 * top edge.
 */
#include "engine/render/ShapeSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/render/Renderer.h"

namespace engine::shapes {
namespace {

// Holds a reference to the source's colours, so it must not outlive the draw call. An index past
// the end gives the caller's default: a wall with one colour takes its brick from the list and
// keeps the default mortar.
struct Palette {
  const std::vector<Color>& colors;
  Color operator()(std::size_t i, Color fallback) const { return i < colors.size() ? colors[i] : fallback; }
};

// Scales red, green and blue and drops the fraction, so 201 at 0.6 becomes 120; alpha is kept. The
// factor must stay within 0 to 1, or a channel could leave the range of a byte.
Color Darker(Color c, float f) {
  auto ch = [f](std::uint8_t v) { return static_cast<std::uint8_t>(static_cast<float>(v) * f); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Callers give the width as a fraction of the shape's own size, so the line keeps its proportion
// at every scale.
ShapeStyle Outlined(Color fill, Color outline, float width) {
  ShapeStyle s = ShapeStyle::Solid(fill);
  s.outline = outline;
  s.outlineWidth = width;
  return s;
}

// Sets no outline; callers that want one fill in outline and outlineWidth on the result.
ShapeStyle VerticalGradient(Color top, Color bottom) {
  ShapeStyle s;
  s.fill = top;
  s.fillTo = bottom;
  s.gradient = GradientDirection::Vertical;
  return s;
}

// Corner and outline follow the shorter side: a 200 by 100 box gets a radius of 15 and an outline
// of 6. The outline defaults to a darker fill, so one colour is enough.
void DrawRectShape(Renderer& r, Palette c, const Rect& b) {
  const float m = std::min(b.width, b.height);
  const Color fill = c(0, Color::White());
  r.DrawRoundedRect(b, m * 0.15f, Outlined(fill, c(1, Darker(fill, 0.6f)), m * 0.06f));
}

// The shorter side is the diameter, so the circle stays round and centred: a 200 by 100 box gives
// a radius of 50 and leaves 50 free on each side.
void DrawCircleShape(Renderer& r, Palette c, const Rect& b) {
  const float m = std::min(b.width, b.height);
  const Color fill = c(0, Color::White());
  r.DrawCircle(b.Center(), m * 0.5f, Outlined(fill, c(1, Darker(fill, 0.6f)), m * 0.06f));
}

// An item cell's frame, pale so screens can tint it with a rarity colour.
void DrawFrame(Renderer& r, Palette c, const Rect& b) {
  // Measured from the shorter side, so corners and border do not stretch in a long cell.
  const float m = std::min(b.width, b.height);
  ShapeStyle style = VerticalGradient(c(0, Color::White()), c(1, {217, 222, 232, 255}));
  style.outline = c(2, {138, 147, 168, 255});
  style.outlineWidth = m * 0.07f;
  r.DrawRoundedRect(b, m * 0.16f, style);
  // In a 100 by 100 cell the band is inset by 13 and spans y 75 to 87. Its corner radius is half
  // its height, which makes the ends round.
  const float inset = m * 0.13f;
  r.DrawRoundedRect({b.x + inset, b.yMax() - inset - m * 0.12f, b.width - 2 * inset, m * 0.12f}, m * 0.06f,
                    ShapeStyle::Solid({255, 255, 255, 150}));  // a glossy band near the top
}

// The second colour falls back to the first, so a single colour gives a flat fill.
void DrawGradient(Renderer& r, Palette c, const Rect& b) {
  const Color top = c(0, Color::White());
  r.DrawRect(b, VerticalGradient(top, c(1, top)));
}

void DrawLandscape(Renderer& r, Palette c, const Rect& b) {
  r.DrawRect(b, VerticalGradient(c(0, {120, 200, 255, 255}), c(1, {200, 235, 255, 255})));
  const Color far = c(2, {110, 190, 110, 255}), near = c(3, {70, 160, 80, 255});
  // Soft rolling hills: large discs sunk below the bottom edge.
  const float w = b.width;
  // Each triple is a disc: centre x, y offset and radius, all as fractions of the width so that
  // discs stay round in any box. In a 100 by 100 box the first has its centre at (15, 10) and
  // radius 55, so its hilltop is at y 65.
  const std::array<Vec3, 3> farHills{{{0.15f, -0.25f, 0.55f}, {0.6f, -0.35f, 0.6f}, {1.0f, -0.2f, 0.45f}}};
  for (Vec3 h : farHills)
    r.DrawCircle({b.x + w * h.x, b.y + b.height * 0.35f + w * h.y}, w * h.z, ShapeStyle::Solid(far));
  // The near ground goes over the far hills and hides their lower parts. In a 100 by 100 box it is
  // 22 high, and the two discs after it rise to y 50 and 43.
  r.DrawRect({b.x, b.y, w, b.height * 0.22f}, VerticalGradient(near, Darker(near, 0.8f)));
  r.DrawCircle({b.x + w * 0.3f, b.y + b.height * 0.1f}, w * 0.4f, ShapeStyle::Solid(near));
  r.DrawCircle({b.x + w * 0.85f, b.y + b.height * 0.08f}, w * 0.35f, ShapeStyle::Solid(near));
}

void DrawWall(Renderer& r, Palette c, const Rect& b) {
  const Color brick = c(0, {201, 139, 82, 255}), mortar = c(1, {122, 74, 37, 255});
  // The whole box is painted as mortar first; the joints are simply where no brick covers it.
  r.DrawRoundedRect(b, std::min(b.width, b.height) * 0.08f, ShapeStyle::Solid(mortar));
  const int rows = 3;
  // At least one pixel, so the joints do not vanish in a small picture.
  const float gap = std::max(b.height * 0.04f, 1.0f);
  // Three rows need four gaps, counting those at the top and bottom. A height of 100 gives a gap
  // of 4, rows of 28 and bricks 61.6 wide.
  const float rowHeight = (b.height - gap * (rows + 1)) / rows;
  const float brickWidth = rowHeight * 2.2f;
  for (int row = 0; row < rows; ++row) {
    const float y = b.y + gap + static_cast<float>(row) * (rowHeight + gap);
    // Odd rows start half a brick further left, so the upright joints do not line up from row to
    // row.
    float x = b.x + gap - (row % 2 ? brickWidth * 0.5f : 0);
    ShapeStyle style = VerticalGradient(brick, Darker(brick, 0.82f));
    for (; x < b.xMax() - gap; x += brickWidth + gap) {
      // Bricks are cut at the side margins. With a 200 by 100 box the middle row starts at x
      // -26.8, so its first brick shows only from 4 to 34.8. A remnant no wider than a gap is left
      // as mortar.
      const float x0 = std::max(x, b.x + gap), x1 = std::min(x + brickWidth, b.xMax() - gap);
      if (x1 - x0 > gap) r.DrawRoundedRect({x0, y, x1 - x0, rowHeight}, rowHeight * 0.18f, style);
    }
  }
}

void DrawArrow(Renderer& r, Palette c, const Rect& b) {
  const Color shaft = c(0, {150, 100, 60, 255}), head = c(1, {190, 200, 210, 255}), feathers = c(2, {230, 70, 70, 255});
  const float cx = b.Center().x, w = b.width;
  // The width limits the head so that a long arrow does not get a stretched tip: a 20 by 200 box
  // gives 32 rather than 44.
  const float headLength = std::min(b.height * 0.22f, w * 1.6f);
  // Drawn before the head, which covers its upper end. In a 20 by 100 box the shaft ends at y 88
  // and the head begins at 78.
  r.DrawRect({cx - w * 0.12f, b.y + b.height * 0.08f, w * 0.24f, b.height * 0.8f}, ShapeStyle::Solid(shaft));
  const std::array<Vec2, 3> tip{{{cx, b.yMax()}, {b.x, b.yMax() - headLength}, {b.xMax(), b.yMax() - headLength}}};
  r.DrawPolygon(tip, ShapeStyle::Solid(head));
  // The sign mirrors the vane across the centre line. Its outer edge sits lower than its inner
  // one, so the feathers sweep backwards.
  for (float side : {-1.0f, 1.0f}) {
    const std::array<Vec2, 4> vane{{{cx, b.y + b.height * 0.2f},
                                    {cx + side * w * 0.5f, b.y + b.height * 0.12f},
                                    {cx + side * w * 0.5f, b.y},
                                    {cx, b.y + b.height * 0.07f}}};
    r.DrawPolygon(vane, ShapeStyle::Solid(feathers));
  }
}

void DrawChest(Renderer& r, Palette c, const Rect& b) {
  const Color body = c(0, {160, 98, 52, 255}), lid = c(1, {190, 120, 62, 255});
  const Color trim = c(2, {250, 200, 60, 255}), lock = c(3, {255, 236, 150, 255});
  const float u = std::min(b.width, b.height);
  const Color edge = Darker(body, 0.55f);
  // In a 100 by 100 box the body spans y 4 to 62 and the lid 60 to 94; the small overlap leaves no
  // slit between them.
  const Rect bodyBox{b.x + u * 0.04f, b.y + u * 0.04f, b.width - u * 0.08f, b.height * 0.58f};
  const Rect lidBox{b.x + u * 0.04f, bodyBox.yMax() - u * 0.02f, b.width - u * 0.08f, b.height * 0.34f};
  r.DrawRoundedRect(bodyBox, u * 0.06f, Outlined(body, edge, u * 0.04f));
  ShapeStyle lidStyle = VerticalGradient(lid, Darker(lid, 0.85f));
  lidStyle.outline = edge;
  lidStyle.outlineWidth = u * 0.04f;
  r.DrawRoundedRect(lidBox, u * 0.14f, lidStyle);
  const ShapeStyle band = Outlined(trim, Darker(trim, 0.7f), u * 0.025f);
  // The two upright bands run from the foot of the body to the top of the lid, so they must come
  // after both.
  for (float f : {0.18f, 0.82f})
    r.DrawRect({b.x + b.width * f - u * 0.05f, bodyBox.y, u * 0.1f, lidBox.yMax() - bodyBox.y}, band);
  // Covers the joint of lid and body, y 57 to 65 in a 100 by 100 box. The lock follows because it
  // sits on this strip.
  r.DrawRect({bodyBox.x, lidBox.y - u * 0.03f, bodyBox.width, u * 0.08f}, band);
  r.DrawRoundedRect({b.Center().x - u * 0.1f, lidBox.y - u * 0.16f, u * 0.2f, u * 0.24f}, u * 0.05f,
                    Outlined(lock, Darker(trim, 0.6f), u * 0.025f));
}

/// The same chest with its lid thrown back and light pouring out of it.
void DrawOpenChest(Renderer& r, Palette c, const Rect& b) {
  // The colour order matches DrawChest, with the glow in the lock's place, so one colour list
  // suits both pictures.
  const Color body = c(0, {160, 98, 52, 255}), lid = c(1, {190, 120, 62, 255});
  const Color trim = c(2, {250, 200, 60, 255}), glow = c(3, {255, 236, 150, 255});
  const float u = std::min(b.width, b.height);
  const Color edge = Darker(body, 0.55f);
  const Rect bodyBox{b.x + u * 0.04f, b.y + u * 0.04f, b.width - u * 0.08f, b.height * 0.52f};
  // The lid, seen from the front as it leans back: a band narrower at the top.
  const float lidBottom = bodyBox.yMax() + u * 0.02f, lidTop = b.yMax() - u * 0.03f;
  // In a 100 by 100 box the lid runs from x 6 to 94 at y 58 and narrows to 14 to 86 at y 97.
  const Vec2 lidShape[] = {{bodyBox.x + u * 0.02f, lidBottom},
                           {bodyBox.xMax() - u * 0.02f, lidBottom},
                           {bodyBox.xMax() - u * 0.1f, lidTop},
                           {bodyBox.x + u * 0.1f, lidTop}};
  ShapeStyle lidStyle = VerticalGradient(Darker(lid, 0.8f), Darker(lid, 0.6f));
  lidStyle.outline = edge;
  lidStyle.outlineWidth = u * 0.04f;
  r.DrawPolygon(lidShape, lidStyle);
  // The lit inside, then the front of the chest over its lower half.
  const Rect inside{bodyBox.x + u * 0.05f, bodyBox.yMax() - u * 0.1f, bodyBox.width - u * 0.1f, u * 0.2f};
  // Must come after the lid and before the body. In a 100 by 100 box it spans y 46 to 66 and the
  // body ends at 56, so only the upper ten pixels keep shining.
  r.DrawRoundedRect(inside, u * 0.08f, VerticalGradient(Color::White(), glow));
  r.DrawRoundedRect(bodyBox, u * 0.06f, Outlined(body, edge, u * 0.04f));
  const ShapeStyle band = Outlined(trim, Darker(trim, 0.7f), u * 0.025f);
  for (float f : {0.18f, 0.82f}) r.DrawRect({b.x + b.width * f - u * 0.05f, bodyBox.y, u * 0.1f, bodyBox.height}, band);
  r.DrawRect({bodyBox.x, bodyBox.yMax() - u * 0.08f, bodyBox.width, u * 0.08f}, band);
  // The lock hangs from the rim and overlaps the strip just drawn, so it comes last.
  r.DrawRoundedRect({b.Center().x - u * 0.1f, bodyBox.yMax() - u * 0.2f, u * 0.2f, u * 0.16f}, u * 0.05f,
                    Outlined(glow, Darker(trim, 0.6f), u * 0.025f));
}

// A five-pointed star as convex pieces: the pentagon in the middle and a triangle per point.
void DrawStar(Renderer& r, Vec2 centre, float radius, const ShapeStyle& style) {
  constexpr float kPi = 3.14159265f;
  const float inner = radius * 0.45f;
  std::array<Vec2, 5> tips{}, notches{};
  for (int i = 0; i < 5; ++i) {
    // Tips start straight up and follow every 72 degrees; each notch lies 36 degrees after its
    // tip, at 0.45 of the radius.
    const float tip = kPi * 0.5f + static_cast<float>(i) * kPi * 0.4f;
    const float notch = tip + kPi * 0.2f;
    tips[i] = {centre.x + radius * std::cos(tip), centre.y + radius * std::sin(tip)};
    notches[i] = {centre.x + inner * std::cos(notch), centre.y + inner * std::sin(notch)};
  }
  r.DrawPolygon(notches, style);
  for (int i = 0; i < 5; ++i) {
    // Adding 4 modulo 5 steps back one notch without going negative: the top tip, i = 0, lies
    // between notch 4 at 54 degrees and notch 0 at 126.
    const std::array<Vec2, 3> point{{notches[(i + 4) % 5], tips[i], notches[i]}};
    r.DrawPolygon(point, style);
  }
}

// A gold coin: a deep rim, a face lit from the top, a struck star and a shine on the upper left.
void DrawCoin(Renderer& r, Palette c, const Rect& b) {
  const Color light = c(0, {255, 222, 89, 255}), deep = c(1, {245, 166, 35, 255});
  const Color rim = c(2, {214, 134, 12, 255}), emblem = c(3, {224, 140, 10, 255});
  const Vec2 o = b.Center();
  const float radius = std::min(b.width, b.height) * 0.5f;
  r.DrawCircle(o, radius, Outlined(rim, Darker(rim, 0.62f), radius * 0.1f));
  r.DrawCircle(o, radius * 0.76f, VerticalGradient(light, deep));
  // Straddles the edge of the face to cover the step to the rim: with a radius of 50 the face ends
  // at 38 and the ring runs from 35 to 39.
  r.DrawRing(o, radius * 0.78f, radius * 0.7f, Darker(rim, 0.85f));
  // A darker copy, shifted right and down, goes under the star so that its edge shows as relief.
  DrawStar(r, {o.x + radius * 0.03f, o.y - radius * 0.05f}, radius * 0.44f, ShapeStyle::Solid(Darker(emblem, 0.8f)));
  DrawStar(r, o, radius * 0.44f, VerticalGradient(emblem, Darker(emblem, 0.9f)));
  const Color shine{255, 255, 255, 170};
  r.DrawRing(o, radius * 0.92f, radius * 0.84f, shine, 0.16f, 165, true);
  r.DrawCircle({o.x - radius * 0.4f, o.y + radius * 0.38f}, radius * 0.11f, ShapeStyle::Solid(shine));
}

// An artillery shell pointing up: tail fins, a steel body lit from the left, a copper band and a rounded nose.
void DrawShell(Renderer& r, Palette c, const Rect& b) {
  constexpr float kPi = 3.14159265f;
  const Color body = c(0, {104, 118, 92, 255}), nose = c(1, {86, 96, 110, 255});
  const Color band = c(2, {214, 140, 62, 255}), fins = c(3, {58, 64, 56, 255});
  const float cx = b.Center().x, w = b.width, h = b.height;
  // The body takes 60 percent of the width, leaving the sides to the fins, and the nose starts at
  // 62 percent of the height.
  const float half = w * 0.3f, noseFrom = b.y + h * 0.62f;
  // The fins' inner edges lie inside the body's width, so the body drawn later hides where they
  // join.
  for (float side : {-1.0f, 1.0f}) {
    const std::array<Vec2, 3> fin{{{cx + side * half * 0.6f, b.y + h * 0.3f},
                                   {cx + side * w * 0.5f, b.y},
                                   {cx + side * half * 0.6f, b.y + h * 0.04f}}};
    r.DrawPolygon(fin, ShapeStyle::Solid(fins));
  }
  std::array<Vec2, 18> tip{};
  // Nine steps trace a quarter ellipse from the right base to the apex. Each point is mirrored
  // into slot 17 - i, so the 18 points run up the right side and down the left in order; slots 8
  // and 9 meet at the apex.
  for (int i = 0; i < 9; ++i) {
    const float a = kPi * 0.5f * static_cast<float>(i) / 8;
    const float x = half * std::cos(a), y = noseFrom + (b.yMax() - noseFrom) * std::sin(a);
    tip[static_cast<std::size_t>(i)] = {cx + x, y};
    tip[static_cast<std::size_t>(17 - i)] = {cx - x, y};
  }
  ShapeStyle noseStyle = ShapeStyle::Solid(nose);
  noseStyle.fillTo = Darker(nose, 0.7f);
  noseStyle.gradient = GradientDirection::Horizontal;
  r.DrawPolygon(tip, noseStyle);
  ShapeStyle bodyStyle = ShapeStyle::Solid(body);
  bodyStyle.fillTo = Darker(body, 0.65f);
  bodyStyle.gradient = GradientDirection::Horizontal;
  // The extra pixel takes the body past the start of the nose, so no seam shows between them.
  r.DrawRoundedRect({cx - half, b.y + h * 0.06f, 2 * half, noseFrom - b.y - h * 0.06f + 1}, w * 0.08f, bodyStyle);
  // Slightly wider than the body, so the band stands out on both sides.
  r.DrawRect({cx - half * 1.06f, noseFrom - h * 0.08f, 2 * half * 1.06f, h * 0.07f},
             VerticalGradient(band, Darker(band, 0.75f)));
  r.DrawRoundedRect({cx - half * 0.62f, b.y + h * 0.12f, half * 0.22f, h * 0.38f}, half * 0.11f,
                    ShapeStyle::Solid({255, 255, 255, 90}));  // the shine along the lit side
}

using DrawFn = void (*)(Renderer&, Palette, const Rect&);
// One row of the table; draw must have the common signature of DrawFn.
struct Entry {
  std::string_view name;
  DrawFn draw;
};
// A new picture needs a function above and a row here. The names are what a sprite entry's "shape"
// is compared with.
constexpr Entry kShapes[] = {
    {"rect", DrawRectShape}, {"circle", DrawCircleShape}, {"gradient", DrawGradient}, {"landscape", DrawLandscape},
    {"wall", DrawWall},      {"arrow", DrawArrow},        {"chest", DrawChest},       {"chest_open", DrawOpenChest},
    {"frame", DrawFrame},    {"coin", DrawCoin},          {"shell", DrawShell}};

// Exact, case-sensitive search. The result points into the constant table, so it stays valid for
// the whole run.
const Entry* Find(std::string_view name) {
  for (const Entry& e : kShapes)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace

// Uses the same search as Draw, so both agree on which names exist.
bool IsKnown(std::string_view shape) { return Find(shape) != nullptr; }

bool Draw(Renderer& renderer, const SpriteSource& source, const Rect& box) {
  const Entry* entry = Find(source.shape);
  // A source with a file has an empty shape, which matches no row, so it also ends here with
  // nothing drawn.
  if (!entry) return false;
  entry->draw(renderer, Palette{source.colors}, box);
  return true;
}

}  // namespace engine::shapes
