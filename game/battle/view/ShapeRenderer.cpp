/*
 * Draws one rounded box or circle at its object's place, turning world size, scale and pivot into
 * pixels. Opacity is passed as a fading white tint, so the style itself stays unchanged.
 */
#include "game/battle/view/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Tavrin::GamePlay {
namespace {

engine::Color Faded(engine::Color c, float opacity) {
  c.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(c.a) * std::clamp(opacity, 0.0f, 1.0f)));
  return c;
}

}  // namespace

void ShapeRenderer::SetColor(engine::Color color) {
  style.fill = color;
  style.fillTo = color;
}

void ShapeRenderer::Draw(engine::Renderer& renderer, const engine::CameraView& camera) {
  if (opacity <= 0) return;
  const engine::Transform& t = transform();
  const engine::Vec3 scale = t.GetLossyScale();
  const float ppu = camera.PixelsPerUnit();
  const engine::Vec2 px{std::abs(size.x * scale.x) * ppu, std::abs(size.y * scale.y) * ppu};
  // Applies to circles too: a size.y of zero hides a circle, although only size.x sets its
  // diameter.
  if (px.x <= 0.01f || px.y <= 0.01f) return;
  const engine::Vec2 at = camera.WorldToScreen(t.GetPosition().xy());
  // From a kept picture: shadows, bars and stones keep their size for long stretches.
  const engine::Color fade = Faded(engine::Color::White(), opacity);
  if (kind == Kind::Circle) {
    // Moves from the pivot to the centre, using the diameter on both axes: pivot (0.5, 0) puts the
    // centre half a diameter above the object.
    renderer.DrawCachedCircle(at + engine::Vec2{(0.5f - pivot.x) * px.x, (0.5f - pivot.y) * px.x}, px.x * 0.5f, style,
                              fade);
    return;
  }
  const engine::Rect box{at.x - pivot.x * px.x, at.y - pivot.y * px.y, px.x, px.y};
  // The smaller scale sets the corner radius, so stretching one axis does not swell the corners.
  renderer.DrawCachedRoundedRect(box, cornerRadius * ppu * std::min(std::abs(scale.x), std::abs(scale.y)), style, fade);
}

}  // namespace Tavrin::GamePlay
