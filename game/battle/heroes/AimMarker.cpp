/*
 * Draws a sight over the bow's target while the bow follows the finger: a ring, four ticks across
 * it and a centre dot. Position and sizes are in screen space, and the bow is read afresh on each
 * draw.
 */
#include "game/battle/heroes/AimMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "game/battle/heroes/BowController.h"

namespace Tavrin::GamePlay {

void AimMarker::Draw(engine::Renderer& renderer, const engine::CameraView& camera) {
  const BowController* aiming = bow.Get();
  if (!aiming || !aiming->FollowsFinger()) return;
  const engine::Vec2 at = camera.WorldToScreen(aiming->_target.xy());
  const engine::Color ink{40, 30, 60, 150}, light{255, 255, 255, 235};
  // A dark halo under every part keeps the sight readable on sand and grass alike.
  renderer.DrawRing(at, radius + 3, radius - 9, ink);
  renderer.DrawRing(at, radius, radius - 6, light);
  // The ticks straddle the ring: radius 40 gives a tick of 18, running from 31 to 49 pixels from
  // the centre.
  const float tick = radius * 0.45f, width = 6;
  for (const engine::Vec2 dir : {engine::Vec2{1, 0}, engine::Vec2{-1, 0}, engine::Vec2{0, 1}, engine::Vec2{0, -1}}) {
    const engine::Vec2 from = at + dir * (radius - tick * 0.5f), to = at + dir * (radius + tick * 0.5f);
    // Min and abs let one formula serve all four directions. The padding gives the bar its
    // thickness: that same tick becomes 24 by 6 pixels when horizontal.
    const engine::Rect bar{std::min(from.x, to.x) - width * 0.5f, std::min(from.y, to.y) - width * 0.5f,
                           std::abs(to.x - from.x) + width, std::abs(to.y - from.y) + width};
    renderer.DrawRoundedRect(bar, width * 0.5f, engine::ShapeStyle::Solid(light));
  }
  // Drawn before the smaller light dot, leaving a dark rim of 3 pixels.
  renderer.DrawCircle(at, 8, engine::ShapeStyle::Solid(ink));
  renderer.DrawCircle(at, 5, engine::ShapeStyle::Solid(light));
}

}  // namespace Tavrin::GamePlay
