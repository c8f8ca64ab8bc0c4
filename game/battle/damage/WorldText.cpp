/*
 * Draws the text centred on its object, with a font size worked out on each draw from the object's
 * scale and the camera.
 */
#include "game/battle/damage/WorldText.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Tavrin::GamePlay {

void WorldText::Draw(engine::Renderer& renderer, const engine::CameraView& camera) {
  if (text.empty() || opacity <= 0) return;
  const float scale = std::fabs(transform().GetLossyScale().y);
  // A height of 0.4 at scale 1.5 and 100 pixels per unit gives 60 pixels.
  const int pixels = static_cast<int>(std::lround(height * scale * camera.PixelsPerUnit()));
  if (pixels < 1) return;
  const engine::FontStyle style{pixels, bold, 0};
  const engine::Vec2 size = renderer.text().Measure(style, text);
  const engine::Vec2 centre = camera.WorldToScreen(transform().GetPosition().xy());
  const engine::Vec2 bottomLeft = centre - size * 0.5f;
  if (outlinePixels > 0) {
    const engine::FontStyle outline{pixels, bold, outlinePixels};
    const auto o = static_cast<float>(outlinePixels);
    // Drawn first so that the fill lands on top, and moved out by the outline's width to stay
    // aligned with it.
    renderer.DrawText(outline, text, bottomLeft - engine::Vec2{o, o}, outlineColor, opacity);
  }
  renderer.DrawText(style, text, bottomLeft, color, opacity);
}

}  // namespace Tavrin::GamePlay
