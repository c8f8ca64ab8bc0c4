/*
 * Draws the wheel's face and its pointer from plain shapes in canvas space. WheelFace takes its
 * size, centre and rotation from the placement and adds the rotation to the angles it computes, so
 * turning the node turns the drawing. It paints from back to front: shadow, slices, dividers, rim,
 * lights. Both classes draw nothing when their tint is fully transparent.
 */
#include "game/lobby/wheel/WheelArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

namespace {

constexpr float kDeg2Rad = 3.14159265f / 180;

engine::Vec2 OnCircle(engine::Vec2 centre, float radius, float degrees) {
  return {centre.x + radius * std::cos(degrees * kDeg2Rad), centre.y + radius * std::sin(degrees * kDeg2Rad)};
}

// Expects alpha from 0 to 1, which keeps the product within a byte.
engine::Color Faded(engine::Color c, float alpha) { return {c.r, c.g, c.b, static_cast<std::uint8_t>(c.a * alpha)}; }

}  // namespace

void WheelFace::Draw(engine::Renderer& renderer, const engine::ui::GraphicContext& context) {
  const engine::Color tint = DrawColor(context);
  if (tint.a == 0) return;
  const float alpha = static_cast<float>(tint.a) / 255.0f;
  const engine::ui::Affine& m = context.placement.toCanvas;
  const engine::Vec2 centre = m.Apply(context.placement.rect.Center());
  // The smaller scale and the shorter side keep the wheel round in an uneven rectangle.
  const float scale = std::min(m.Scale().x, m.Scale().y);
  const float outer = std::min(context.placement.rect.width, context.placement.rect.height) * 0.5f * scale;
  const float rim = rimWidth * scale;
  const float face = outer - rim;
  const float turn = m.RotationDegrees();
  constexpr float step = 360.0f / SECTORS;

  // The offset is not rotated, so the shadow stays below the wheel while it spins.
  renderer.DrawCircle(centre + engine::Vec2{0, -14 * scale}, outer,
                      engine::ShapeStyle::Solid(Faded(Look::SHADOW, alpha)));
  for (int k = 0; k < SECTORS; ++k) {
    // Sector 0 is centred at the top and the rest follow clockwise, in line with the prize icons.
    // With eight sectors, sector 1 is centred on 45 and its slice starts at 67.5.
    const float middle = 90 - step * static_cast<float>(k) + turn;  // canvas degrees, counter-clockwise from right
    const engine::Color fill = Faded(sectorColors[static_cast<std::size_t>(k)], alpha);
    renderer.DrawRing(centre, face, 0, fill, 1.0f / SECTORS, middle + step / 2, true);
    // A lighter band near the rim gives each sector some depth.
    const engine::Color light{static_cast<std::uint8_t>(std::min(255, fill.r + 40)),
                              static_cast<std::uint8_t>(std::min(255, fill.g + 40)),
                              static_cast<std::uint8_t>(std::min(255, fill.b + 40)), fill.a};
    renderer.DrawRing(centre, face, face * 0.82f, light, 1.0f / SECTORS, middle + step / 2, true);
  }
  const engine::Color divider = Faded(engine::Color::White(), alpha);
  // Done in a second pass, since a slice drawn later would cover part of its neighbour's line.
  for (int k = 0; k < SECTORS; ++k) {
    const float edge = 90 - step * (static_cast<float>(k) + 0.5f) + turn;
    const engine::Vec2 line[2] = {centre, OnCircle(centre, face, edge)};
    renderer.DrawPolyline(line, 7 * scale, std::span<const engine::Color>(&divider, 1));
  }
  renderer.DrawRing(centre, outer, face, Faded(Look::INK, alpha));
  // Inset by 8 on both sides, which leaves the dark ring showing as two outlines.
  renderer.DrawRing(centre, outer - 8 * scale, face + 8 * scale, Faded({255, 196, 60, 255}, alpha));
  // Lights on the rim, one over each divider and one in the middle of each sector.
  for (int k = 0; k < SECTORS * 2; ++k) {
    const engine::Vec2 at = OnCircle(centre, face + rim / 2, 90 - step / 2 * static_cast<float>(k) + turn);
    // Odd steps fall on the dividers: with eight sectors, k = 1 gives 90 - 22.5 = 67.5.
    const bool pin = k % 2 == 1;
    renderer.DrawCircle(at, (pin ? 11.0f : 9.0f) * scale,
                        engine::ShapeStyle::Solid(
                            Faded(pin ? engine::Color{255, 255, 255, 255} : engine::Color{255, 244, 170, 255}, alpha)));
  }
}

void WheelPointer::Draw(engine::Renderer& renderer, const engine::ui::GraphicContext& context) {
  const engine::Color tint = DrawColor(context);
  if (tint.a == 0) return;
  const engine::Rect r = context.placement.toCanvas.Bounds(context.placement.rect);
  // With y growing upwards, the first two points are the top corners and the third is the middle
  // of the bottom edge, so the arrow points down at the wheel.
  const engine::Vec2 arrow[3] = {{r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width / 2, r.y}};
  engine::ShapeStyle style;
  style.fill = engine::ui::Multiply({255, 110, 96, 255}, tint);
  style.fillTo = engine::ui::Multiply({214, 40, 60, 255}, tint);
  style.gradient = engine::GradientDirection::Vertical;
  style.outline = engine::ui::Multiply(Look::INK, tint);
  style.outlineWidth = 7;
  style.shadow = engine::ui::Multiply(Look::SHADOW, tint);
  style.shadowOffset = {0, -8};
  renderer.DrawPolygon(arrow, style);
}

}  // namespace Tavrin::UI::Lobby
