#pragma once
#include "engine/core/Math.h"
#include "engine/render/Viewport.h"

namespace engine {

/// What an orthographic camera sees: the world around `position`, shown on the
/// whole reference canvas. The world fits the canvas's width: 2 x
/// orthographicSize world units fill 1920 canvas pixels at every canvas height,
/// so a taller canvas shows more of the world above and below, never less across.
struct CameraView {
  Vec2 position{};
  float orthographicSize = 5;
  float canvasHeight = Input::kCanvasMinHeight;

  float PixelsPerUnit() const { return Input::kCanvasMinHeight / (2 * orthographicSize); }
  /// Half the height the view shows, in world units (orthographicSize on a 16:9 canvas).
  float HalfHeight() const { return canvasHeight * 0.5f / PixelsPerUnit(); }
  /// Half the width the view shows, in world units.
  float HalfWidth() const { return CanvasViewport::kWidth * 0.5f / PixelsPerUnit(); }
  /// World point to reference-canvas pixels (bottom-left origin, y up).
  Vec2 WorldToScreen(Vec2 world) const {
    const float ppu = PixelsPerUnit();
    return {(world.x - position.x) * ppu + CanvasViewport::kWidth * 0.5f,
            (world.y - position.y) * ppu + canvasHeight * 0.5f};
  }
  Vec2 ScreenToWorld(Vec2 screen) const {
    const float ppu = PixelsPerUnit();
    return {(screen.x - CanvasViewport::kWidth * 0.5f) / ppu + position.x,
            (screen.y - canvasHeight * 0.5f) / ppu + position.y};
  }
};

}  // namespace engine
