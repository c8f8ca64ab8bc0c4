/*
 * Draws one sprite in the world: it resolves the name to a renderer id, converts the size to
 * pixels, skips what is off the canvas and hands the rest to the renderer.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

Vec2 SpriteRenderer::WorldSize() const {
  const Vec3 scale = transform().GetLossyScale();
  const float w = width > 0 ? width : height * aspect_;
  return {w * scale.x, height * scale.y};
}

void SpriteRenderer::Draw(Renderer& renderer, const CameraView& camera) {
  if (sprite.empty()) return;
  // The lookup is repeated only when the renderer or the name changes. It must precede WorldSize,
  // which uses the aspect found here.
  if (resolvedBy_ != &renderer || resolvedStamp_ != sprite.stamp()) {
    id_ = renderer.Find(sprite.str());
    aspect_ = renderer.Aspect(id_);
    resolvedBy_ = &renderer;
    resolvedStamp_ = sprite.stamp();
  }
  const float ppu = camera.PixelsPerUnit();
  const Vec2 size = WorldSize() * ppu;
  SpriteDraw draw;
  draw.position = camera.WorldToScreen(transform().GetPosition().xy());
  // Off the canvas: skip before any work (the reach covers every rotation).
  const float reach = std::abs(size.x) + std::abs(size.y);
  if (draw.position.x + reach < 0 || draw.position.y + reach < 0 || draw.position.x - reach > CanvasViewport::kWidth ||
      draw.position.y - reach > camera.canvasHeight)
    return;
  draw.size = size;
  draw.pivot = pivot;
  draw.rotation = transform().GetRotation();
  draw.tint = color;
  draw.opacity = opacity;
  draw.flipX = flipX;
  draw.flipY = flipY;
  if (useFill)
    renderer.DrawSprite(id_, draw, fill);
  else
    renderer.DrawSprite(id_, draw);
}

}  // namespace engine
