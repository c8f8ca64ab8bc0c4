#pragma once
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTypes.h"

namespace engine {

/// Maps the 1080 x 1920 reference canvas (bottom-left origin, y up) onto an
/// output of any size (top-left origin, y down), scaled to fit and centred, with
/// bars on the two other sides. Output pixels are real pixels (the drawable size
/// on HiDPI screens), so the picture stays sharp.
class CanvasViewport {
 public:
  static constexpr float kWidth = Input::kCanvasWidth;
  static constexpr float kHeight = Input::kCanvasHeight;

  CanvasViewport() { SetOutputSize(static_cast<int>(kWidth), static_cast<int>(kHeight)); }
  CanvasViewport(int outputWidth, int outputHeight) { SetOutputSize(outputWidth, outputHeight); }

  void SetOutputSize(int outputWidth, int outputHeight) {
    outputWidth_ = outputWidth > 0 ? outputWidth : 1;
    outputHeight_ = outputHeight > 0 ? outputHeight : 1;
    const float sx = static_cast<float>(outputWidth_) / kWidth;
    const float sy = static_cast<float>(outputHeight_) / kHeight;
    scale_ = sx < sy ? sx : sy;
    offsetX_ = (static_cast<float>(outputWidth_) - kWidth * scale_) * 0.5f;
    offsetY_ = (static_cast<float>(outputHeight_) - kHeight * scale_) * 0.5f;
  }

  /// Maps the canvas rectangle `area` onto a whole output of that many pixels
  /// across (drawing the engine's own pictures into textures).
  void MapArea(const Rect& area, int outputWidth, int outputHeight) {
    outputWidth_ = outputWidth > 0 ? outputWidth : 1;
    outputHeight_ = outputHeight > 0 ? outputHeight : 1;
    scale_ = area.width > 0 ? static_cast<float>(outputWidth_) / area.width : 1;
    offsetX_ = -area.x * scale_;
    offsetY_ = (area.yMax() - kHeight) * scale_;
  }

  /// The same mapping seen from output pixel (x, y) of an output `width` x
  /// `height` (drawing part of the output into a texture). Whole pixels keep
  /// every position's fraction of a pixel exactly as it was.
  void MoveOrigin(int x, int y, int width, int height) {
    outputWidth_ = width > 0 ? width : 1;
    outputHeight_ = height > 0 ? height : 1;
    offsetX_ -= static_cast<float>(x);
    offsetY_ -= static_cast<float>(y);
  }
  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }
  /// Output pixels per canvas pixel.
  float scale() const { return scale_; }

  /// Output pixel (top-left origin) to canvas position; points on the bars map
  /// outside 0..1080 x 0..1920.
  Vec2 OutputToCanvas(Vec2 output) const {
    return {(output.x - offsetX_) / scale_, kHeight - (output.y - offsetY_) / scale_};
  }
  Vec2 CanvasToOutput(Vec2 canvas) const {
    return {offsetX_ + canvas.x * scale_, offsetY_ + (kHeight - canvas.y) * scale_};
  }
  /// The canvas's own area in output pixels (x, y of its top-left corner).
  Rect CanvasArea() const { return {offsetX_, offsetY_, kWidth * scale_, kHeight * scale_}; }

 private:
  int outputWidth_ = 1, outputHeight_ = 1;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
};

}  // namespace engine
