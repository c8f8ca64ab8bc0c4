#pragma once
#include <bitset>
#include <cstddef>

#include "engine/core/Math.h"
#include "engine/input/TextInput.h"

namespace engine {

/// Keys the game reads. A phone's back button arrives as Escape.
// clang-format off
enum class KeyCode { Escape, Return, Space, Backspace, Tab, Up, Down, Left, Right, BackQuote, F1, F2, F3, F4, N, V, Count };
// clang-format on

/// The primary pointer (a finger, or the mouse on the desktop). Positions are
/// in pixels of the reference canvas, origin at the bottom left, y up. The
/// canvas is always 1080 wide; it is 1920 tall on a 16:9 screen and grows with
/// taller screens (2400 on 20:9), up to kCanvasMaxHeight. The window or the
/// headless script feeds it between frames; the "this frame" flags clear when
/// the frame ends.
class Input {
 public:
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kCanvasMinHeight = 1920;
  static constexpr float kCanvasMaxHeight = 2560;  // 21.3:9; taller screens get bars above and below

  /// The height of the canvas the screen shows (the app sets it from the screen's shape).
  float canvasHeight() const { return canvasHeight_; }
  void SetCanvasHeight(float height) {
    canvasHeight_ = height < kCanvasMinHeight   ? kCanvasMinHeight
                    : height > kCanvasMaxHeight ? kCanvasMaxHeight
                                                : height;
  }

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
  bool GetKeyDown(KeyCode key) const { return keysDown_.test(Index(key)); }
  bool GetKey(KeyCode key) const { return keysHeld_.test(Index(key)); }
  bool GetKeyUp(KeyCode key) const { return keysUp_.test(Index(key)); }
  void KeyPress(KeyCode key) {
    if (!keysHeld_.test(Index(key))) keysDown_.set(Index(key));
    keysHeld_.set(Index(key));
  }
  void KeyRelease(KeyCode key) {
    if (keysHeld_.test(Index(key))) keysUp_.set(Index(key));
    keysHeld_.reset(Index(key));
  }

  /// Typed text and the field that wants the keyboard.
  TextInput& text() { return text_; }
  const TextInput& text() const { return text_; }

  void EndFrame() {
    text_.EndFrame();
    down_ = false;
    up_ = false;
    keysDown_.reset();
    keysUp_.reset();
  }

 private:
  static constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);
  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key) % kKeyCount; }

  float canvasHeight_ = kCanvasMinHeight;
  Vec2 position_{};
  bool down_ = false;
  bool held_ = false;
  bool up_ = false;
  std::bitset<kKeyCount> keysDown_, keysHeld_, keysUp_;
  TextInput text_;
};

}  // namespace engine
