#pragma once
#include <string>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

/// A software surface with a software renderer drawing into it: frames without
/// a window or a display, saved as PNG.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SDL_Renderer* sdl() const { return renderer_; }
  int width() const;
  int height() const;

  /// The pixel at (x, y) from the top-left corner, as in the saved PNG.
  Color Pixel(int x, int y) const;
  /// Writes the surface as a PNG; false (logged) when it cannot.
  bool SavePng(const std::string& file) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
