/*
 * Paints the battlefield from plain shapes: ground, lane tracks, forest line, then decorations,
 * each layer over the one before. Draw has the renderer keep the result as a picture under a key,
 * and the shapes are drawn again only when that key has no picture. The key therefore has to
 * include whatever the drawing helpers read. World positions pass through the camera to the
 * canvas, where y grows upward, and the scattered details come from an index hash, so a redraw
 * gives the same field.
 */
#include "game/battle/view/BattlefieldBackdrop.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "game/battle/GameplayManager.h"

namespace Tavrin::GamePlay {
namespace {

// Multiplies the three colour channels and keeps alpha. The clamp comes before the cast because a
// float above 255 does not fit the byte: 214 * 1.25 = 267.5 becomes 255.
engine::Color Shade(engine::Color c, float f) {
  auto ch = [f](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f));
  };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Replaces the alpha rather than scaling it, so the colour's former transparency is lost.
engine::Color Tint(engine::Color c, std::uint8_t alpha) {
  c.a = alpha;
  return c;
}

engine::ShapeStyle Solid(engine::Color c) { return engine::ShapeStyle::Solid(c); }

engine::ShapeStyle Gradient(engine::Color top, engine::Color bottom) {
  engine::ShapeStyle s;
  s.fill = top;
  s.fillTo = bottom;
  s.gradient = engine::GradientDirection::Vertical;
  return s;
}

// A fixed pseudo-random value in [0, 1) per index, so the field looks hand-placed and never flickers.
float Hash(std::size_t i, std::size_t salt) {
  // The cast keeps the low 32 bits, so the result is the same whether size_t has 32 or 64 bits.
  // Different salts give one index unrelated values for place, size and so on.
  std::uint32_t x = static_cast<std::uint32_t>(i * 2654435761u + salt * 40503u + 12345u);
  x ^= x >> 13;
  x *= 0x5bd1e995u;
  x ^= x >> 15;
  return static_cast<float>(x & 0xFFFFu) / 65536.0f;
}

// Short-lived helper that turns world positions and lengths into canvas ones. It holds the camera
// by reference, so it must not outlive the drawing call that made it.
struct Canvas {
  const engine::CameraView& camera;
  float ppu;
  engine::Vec2 At(engine::Vec2 world) const { return camera.WorldToScreen(world); }
  float Px(float world) const { return world * ppu; }
};

}  // namespace

// Chapters count from 1 and wrap round the list: with three themes, chapter 5 gives (5 - 1) % 3 =
// 1, the second theme. Raising the chapter to at least 1 keeps the subtraction from wrapping to a
// huge index. The list must not be empty, since the remainder would divide by zero; the callers
// here test that first.
const FieldTheme& BattlefieldBackdrop::Theme() const {
  const GameplayManager* manager = GameplayManager::Current();
  const int chapter = manager ? std::max(manager->chapterLevel.chapter, 1) : 1;
  return themes[static_cast<std::size_t>(chapter - 1) % themes.size()];
}

std::optional<engine::Rect> BattlefieldBackdrop::OpaqueCover(engine::Renderer& renderer,
                                                             const engine::CameraView& camera) {
  if (themes.empty()) return std::nullopt;
  const engine::Rect canvas{0, 0, engine::CanvasViewport::kWidth, camera.canvasHeight};
  // The key, rectangle, colour and flag are the same as in Draw, so the question is about the very
  // picture Draw keeps.
  return renderer.shapes().OpaqueBottom(Key(renderer, camera, Theme()), canvas, engine::Color::White(), false);
}

void BattlefieldBackdrop::Draw(engine::Renderer& renderer, const engine::CameraView& camera) {
  if (themes.empty()) return;
  const FieldTheme& theme = Theme();
  // The field never moves on its own: drawn once into a picture, copied every frame.
  const engine::Rect canvas{0, 0, engine::CanvasViewport::kWidth, camera.canvasHeight};
  renderer.DrawCached(Key(renderer, camera, theme), canvas, engine::Color::White(), false,
                      [&](engine::Renderer& r, engine::Color) {
                        DrawGround(r, camera, theme);
                        DrawLanes(r, camera, theme);  // under the forest line: the tracks come out of the trees
                        DrawForestLine(r, camera, theme);
                        for (std::size_t i = 0; i < decorations.size(); ++i)
                          DrawDecoration(r, camera, theme, decorations[i], i);
                      });
}

// A new field or colour that changes the drawing must be added here too, or the old picture stays
// on screen after it changes. The viewport scale and camera values count because they decide where
// and how large each shape lands.
std::uint64_t BattlefieldBackdrop::Key(engine::Renderer& renderer, const engine::CameraView& camera,
                                       const FieldTheme& theme) const {
  engine::CacheKey key(0xF1E1D);
  key.Add(renderer.viewport().scale()).Add(camera.position.x).Add(camera.position.y).Add(camera.orthographicSize);
  key.Add(camera.canvasHeight);
  key.Add(horizonY).Add(laneWidth).Add(laneEndY);
  for (float x : laneXs) key.Add(x);
  for (engine::Color c : {theme.groundTop, theme.groundBottom, theme.path, theme.pathEdge, theme.grass, theme.treeCrown,
                          theme.treeShade, theme.trunk, theme.rock})
    key.Add(c);
  for (engine::Color c : theme.flowers) key.Add(c);
  for (const Decoration& d : decorations)
    key.Add(static_cast<std::uint64_t>(d.kind)).Add(d.position.x).Add(d.position.y).Add(d.size);
  return key.value();
}

// The horizon is clamped to the canvas, so the ground's height is never negative; with the horizon
// below the view, the rectangle shrinks to a strip under the canvas.
void BattlefieldBackdrop::DrawGround(engine::Renderer& r, const engine::CameraView& camera, const FieldTheme& theme) {
  const float w = engine::CanvasViewport::kWidth, h = camera.canvasHeight;
  // Above the horizon the chapter's own picture shows (the background sprite).
  const float horizon = std::clamp(camera.WorldToScreen({0, horizonY}).y, 0.0f, h);
  // Its sides and foot reach past the canvas, so no soft edge lets the chapter's picture through there.
  r.DrawRect({-2, -2, w + 4, horizon + 2}, Gradient(theme.groundTop, theme.groundBottom));
  // Soft bands of lighter and darker grass across the field.
  const Canvas c{camera, camera.PixelsPerUnit()};
  // Bands lie 2.1 units apart, starting 1.6 below the horizon. With the default 6.3 and -5 they
  // fall at 4.7, 2.6, 0.5, -1.6, -3.7 and -5.8; the next, -7.9, is beyond the limit of -6.
  for (int band = 0; horizonY - 1.6f - 2.1f * static_cast<float>(band) > laneEndY - 1; ++band) {
    const float y = horizonY - 1.6f - 2.1f * static_cast<float>(band);
    const engine::Vec2 at = c.At({0, y});
    const engine::Color color = band % 2 ? Tint(Shade(theme.groundTop, 1.06f), 70) : Tint(theme.grass, 34);
    // Runs 40 past both sides of the canvas to push the rounded ends out of view.
    r.DrawRoundedRect({-40, at.y - c.Px(0.45f), w + 80, c.Px(0.9f)}, c.Px(0.45f), Solid(color));
  }
}

void BattlefieldBackdrop::DrawForestLine(engine::Renderer& r, const engine::CameraView& camera,
                                         const FieldTheme& theme) {
  const Canvas c{camera, camera.PixelsPerUnit()};
  const float halfWidth = camera.HalfWidth();
  // Far hills, then two rows of round crowns: the forest the enemies come out of.
  for (int i = 0; i < 5; ++i) {
    // Five hills stand at the left edge, halfway, the centre, halfway and the right edge, whatever
    // the view's width.
    const float x = -halfWidth + static_cast<float>(i) * halfWidth * 0.5f;
    r.DrawCircle(c.At({x, horizonY - 0.6f}), c.Px(1.7f + 0.3f * Hash(static_cast<std::size_t>(i), 7)),
                 Solid(Shade(theme.treeShade, 1.25f)));
  }
  // The darker back row goes first. The front row is 0.45 lower and shifted by 0.35, about half
  // the 0.75 spacing, so its crowns cover the gaps.
  for (int row = 0; row < 2; ++row) {
    const engine::Color crown = row == 0 ? theme.treeShade : theme.treeCrown;
    const float y = horizonY - 0.15f - 0.45f * static_cast<float>(row);
    for (int i = 0; i < 14; ++i) {
      // Fourteen crowns span 9.75 units from 0.3 outside the left edge, so the back row's last
      // centre reaches the right edge while the half width is at most 4.725.
      const float x = -halfWidth - 0.3f + static_cast<float>(i) * 0.75f + 0.35f * static_cast<float>(row);
      const float radius = 0.45f + 0.18f * Hash(static_cast<std::size_t>(i), static_cast<std::size_t>(row + 1));
      r.DrawCircle(c.At({x, y}), c.Px(radius), Solid(crown));
      // A small light spot, up and to the left, makes the flat circle look round.
      r.DrawCircle(c.At({x - radius * 0.3f, y + radius * 0.35f}), c.Px(radius * 0.35f),
                   Solid(Tint(Shade(crown, 1.25f), 200)));
    }
  }
}

void BattlefieldBackdrop::DrawLanes(engine::Renderer& r, const engine::CameraView& camera, const FieldTheme& theme) {
  const Canvas c{camera, camera.PixelsPerUnit()};
  const float top = horizonY - 0.2f;
  // Enemies march straight down their column: a worn track in the grass for each, with pebbles.
  for (std::size_t lane = 0; lane < laneXs.size(); ++lane) {
    const float x = laneXs[lane];
    // The track starts behind the crowns and ends 0.5 below laneEndY, so neither end shows a gap.
    // The two vectors are members so that their storage is reused from line to line.
    points_.assign({c.At({x, top}), c.At({x, laneEndY - 0.5f})});
    colors_.assign(1, Tint(theme.pathEdge, 120));
    // The edge is drawn first and 0.2 wider, leaving a 0.1 rim on each side of the path drawn over
    // it.
    r.DrawPolyline(points_, c.Px(laneWidth + 0.2f), colors_);
    colors_.assign(1, Tint(theme.path, 190));
    r.DrawPolyline(points_, c.Px(laneWidth), colors_);
    for (std::size_t i = 0; i < 6; ++i) {
      // Numbers the pebbles across all lanes, so no two share a hash: lane 2, pebble 3 is 15. The
      // factor must equal the loop's count.
      const std::size_t n = lane * 6 + i;
      // Keeps pebbles from 0.8 below the track's top down to 0.2 above laneEndY: from 5.3 to about
      // -4.8 with the defaults.
      const float y = top - 0.8f - (top - laneEndY - 1) * Hash(n, 5);
      const float px = x + (Hash(n, 3) - 0.5f) * laneWidth * 0.6f;
      const float size = 0.07f + 0.08f * Hash(n, 4);
      const engine::Vec2 at = c.At({px, y});
      r.DrawRoundedRect({at.x, at.y, c.Px(size * 1.6f), c.Px(size)}, c.Px(size * 0.5f),
                        Solid(Tint(theme.pathEdge, 170)));
    }
  }
}

// The position is the foot of the object and s its size in pixels; parts are given as fractions of
// s, so a decoration scales as a whole. Within a kind the order matters: later shapes cover
// earlier ones.
void BattlefieldBackdrop::DrawDecoration(engine::Renderer& r, const engine::CameraView& camera, const FieldTheme& theme,
                                         const Decoration& d, std::size_t index) {
  const Canvas c{camera, camera.PixelsPerUnit()};
  const engine::Vec2 at = c.At(d.position);
  const float s = c.Px(d.size);
  const engine::ShapeStyle shadow = Solid({20, 40, 20, 60});
  switch (d.kind) {
    case Decoration::Kind::Tree: {
      r.DrawRoundedRect({at.x - s * 0.55f, at.y - s * 0.12f, s * 1.1f, s * 0.24f}, s * 0.12f, shadow);
      r.DrawRoundedRect({at.x - s * 0.09f, at.y, s * 0.18f, s * 0.55f}, s * 0.05f, Solid(theme.trunk));
      // The crown starts at 0.24 s, below the trunk's top at 0.55 s, and hides where they join.
      // The lighter circle over it reaches 1.24 s, the tree's full height.
      r.DrawCircle({at.x + s * 0.08f, at.y + s * 0.72f}, s * 0.48f, Solid(theme.treeShade));
      r.DrawCircle({at.x - s * 0.04f, at.y + s * 0.8f}, s * 0.44f, Solid(theme.treeCrown));
      r.DrawCircle({at.x - s * 0.2f, at.y + s * 0.98f}, s * 0.16f, Solid(Tint(Shade(theme.treeCrown, 1.3f), 210)));
      break;
    }
    case Decoration::Kind::Bush: {
      r.DrawRoundedRect({at.x - s * 0.6f, at.y - s * 0.15f, s * 1.2f, s * 0.28f}, s * 0.14f, shadow);
      // Each entry holds the x offset, the y offset and the radius of one leaf clump, as fractions
      // of s.
      const std::array<engine::Vec3, 3> blobs{{{-0.28f, 0.18f, 0.3f}, {0.25f, 0.16f, 0.28f}, {0, 0.32f, 0.34f}}};
      for (const engine::Vec3& b : blobs)
        r.DrawCircle({at.x + s * b.x, at.y + s * b.y}, s * b.z, Solid(Shade(theme.treeCrown, 1.08f)));
      r.DrawCircle({at.x - s * 0.1f, at.y + s * 0.45f}, s * 0.1f, Solid(Tint(Shade(theme.treeCrown, 1.4f), 200)));
      break;
    }
    case Decoration::Kind::Rock: {
      r.DrawRoundedRect({at.x - s * 0.5f, at.y - s * 0.1f, s, s * 0.2f}, s * 0.1f, shadow);
      engine::ShapeStyle stone = Gradient(Shade(theme.rock, 1.12f), Shade(theme.rock, 0.82f));
      stone.outline = Shade(theme.rock, 0.6f);
      // The outline stays at least 2 pixels wide, so small rocks keep a visible edge.
      stone.outlineWidth = std::max(2.0f, s * 0.05f);
      r.DrawRoundedRect({at.x - s * 0.45f, at.y - s * 0.05f, s * 0.9f, s * 0.6f}, s * 0.25f, stone);
      r.DrawRoundedRect({at.x - s * 0.25f, at.y + s * 0.33f, s * 0.3f, s * 0.1f}, s * 0.05f,
                        Solid({255, 255, 255, 110}));
      break;
    }
    case Decoration::Kind::Flowers: {
      for (std::size_t i = 0; i < 5; ++i) {
        // Steps of 7 per decoration exceed the five flowers, so neighbouring patches never reuse a
        // hash index.
        const float fx = (Hash(index * 7 + i, 11) - 0.5f) * s;
        const float fy = (Hash(index * 7 + i, 13) - 0.5f) * s * 0.6f;
        const engine::Color petal =
            theme.flowers.empty() ? engine::Color::White() : theme.flowers[(index + i) % theme.flowers.size()];
        r.DrawCircle({at.x + fx, at.y + fy}, s * 0.09f, Solid(petal));
        r.DrawCircle({at.x + fx, at.y + fy}, s * 0.035f, Solid({255, 214, 64, 255}));
      }
      break;
    }
    case Decoration::Kind::Grass: {
      colors_.assign(1, theme.grass);
      // Three blades share almost one root, 0.08 s apart, and fan out to 0.28 s at the tips; the
      // middle one is taller.
      for (int blade = -1; blade <= 1; ++blade) {
        points_.assign({{at.x + static_cast<float>(blade) * s * 0.08f, at.y},
                        {at.x + static_cast<float>(blade) * s * 0.28f, at.y + s * (blade == 0 ? 0.55f : 0.4f)}});
        r.DrawPolyline(points_, std::max(2.0f, s * 0.07f), colors_);
      }
      break;
    }
  }
}

}  // namespace Tavrin::GamePlay
