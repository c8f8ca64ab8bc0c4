#pragma once
#include "engine/core/Math.h"

namespace engine {

/// The primary pointer (a finger, or the mouse on the desktop). Positions are
/// in pixels of the 1080 x 1920 reference canvas, origin at the bottom left,
/// y up. The window or the headless script feeds it between frames; the
/// "this frame" flags clear when the frame ends.
class Input {
 public:
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kCanvasHeight = 1920;

  bool GetPointerDown() const { return down_; }
  bool GetPointer() const { return held_; }
  bool GetPointerUp() const { return up_; }
  Vec2 PointerPosition() const { return position_; }

  void PointerPress(Vec2 position) {
    position_ = position;
    down_ = true;
    held_ = true;
  }
  void PointerMove(Vec2 position) { position_ = position; }
  void PointerRelease(Vec2 position) {
    position_ = position;
    if (held_) up_ = true;
    held_ = false;
  }
  void EndFrame() {
    down_ = false;
    up_ = false;
  }

 private:
  Vec2 position_{};
  bool down_ = false;
  bool held_ = false;
  bool up_ = false;
};

}  // namespace engine
