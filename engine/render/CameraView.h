#pragma once
#include "engine/core/Math.h"
#include "engine/render/Viewport.h"

namespace engine {

/// What an orthographic camera sees: the world around `position`, 2 x
/// orthographicSize world units tall, shown on the whole reference canvas.
struct CameraView {
  Vec2 position{};
  float orthographicSize = 5;

  float PixelsPerUnit() const { return CanvasViewport::kHeight / (2 * orthographicSize); }
  /// World point to reference-canvas pixels (bottom-left origin, y up).
  Vec2 WorldToScreen(Vec2 world) const {
    const float ppu = PixelsPerUnit();
    return {(world.x - position.x) * ppu + CanvasViewport::kWidth * 0.5f,
            (world.y - position.y) * ppu + CanvasViewport::kHeight * 0.5f};
  }
  Vec2 ScreenToWorld(Vec2 screen) const {
    const float ppu = PixelsPerUnit();
    return {(screen.x - CanvasViewport::kWidth * 0.5f) / ppu + position.x,
            (screen.y - CanvasViewport::kHeight * 0.5f) / ppu + position.y};
  }
};

}  // namespace engine
