#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTypes.h"

namespace engine {

/// Maps the reference canvas (bottom-left origin, y up) onto an output of any
/// size (top-left origin, y down). The canvas is 1080 wide and as tall as the
/// output's shape asks, from 1920 (16:9) up to Input::kCanvasMaxHeight, so a
/// tall phone is filled edge to edge; outputs wider than 16:9 or taller than
/// the tallest canvas show it scaled to fit and centred, with bars on the two
/// other sides. Output pixels are real pixels (the drawable size on HiDPI
/// screens), so the picture stays sharp.
class CanvasViewport {
 public:
  static constexpr float kWidth = Input::kCanvasWidth;

  /// The canvas height an output of that size shows: the width kept, whole pixels.
  static float CanvasHeightFor(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) return Input::kCanvasMinHeight;
    const float tall = std::round(kWidth * static_cast<float>(outputHeight) / static_cast<float>(outputWidth));
    return std::clamp(tall, Input::kCanvasMinHeight, Input::kCanvasMaxHeight);
  }

  CanvasViewport() { SetOutputSize(static_cast<int>(kWidth), static_cast<int>(Input::kCanvasMinHeight)); }
  CanvasViewport(int outputWidth, int outputHeight) { SetOutputSize(outputWidth, outputHeight); }

  void SetOutputSize(int outputWidth, int outputHeight) {
    outputWidth_ = outputWidth > 0 ? outputWidth : 1;
    outputHeight_ = outputHeight > 0 ? outputHeight : 1;
    height_ = CanvasHeightFor(outputWidth, outputHeight);
    const float sx = static_cast<float>(outputWidth_) / kWidth;
    const float sy = static_cast<float>(outputHeight_) / height_;
    scale_ = sx < sy ? sx : sy;
    offsetX_ = (static_cast<float>(outputWidth_) - kWidth * scale_) * 0.5f;
    offsetY_ = (static_cast<float>(outputHeight_) - height_ * scale_) * 0.5f;
  }

  /// Maps the canvas rectangle `area` onto a whole output of that many pixels
  /// across (drawing the engine's own pictures into textures).
  void MapArea(const Rect& area, int outputWidth, int outputHeight) {
    outputWidth_ = outputWidth > 0 ? outputWidth : 1;
    outputHeight_ = outputHeight > 0 ? outputHeight : 1;
    scale_ = area.width > 0 ? static_cast<float>(outputWidth_) / area.width : 1;
    offsetX_ = -area.x * scale_;
    offsetY_ = (area.yMax() - height_) * scale_;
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
  /// The canvas's height in its own pixels (its width is always kWidth).
  float canvasHeight() const { return height_; }

  /// Output pixel (top-left origin) to canvas position; points on the bars map
  /// outside 0..kWidth x 0..canvasHeight().
  Vec2 OutputToCanvas(Vec2 output) const {
    return {(output.x - offsetX_) / scale_, height_ - (output.y - offsetY_) / scale_};
  }
  Vec2 CanvasToOutput(Vec2 canvas) const {
    return {offsetX_ + canvas.x * scale_, offsetY_ + (height_ - canvas.y) * scale_};
  }
  /// The canvas's own area in output pixels (x, y of its top-left corner).
  Rect CanvasArea() const { return {offsetX_, offsetY_, kWidth * scale_, height_ * scale_}; }
  /// The whole canvas in its own pixels.
  Rect CanvasRect() const { return {0, 0, kWidth, height_}; }

 private:
  int outputWidth_ = 1, outputHeight_ = 1;
  float height_ = Input::kCanvasMinHeight;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
};

}  // namespace engine
