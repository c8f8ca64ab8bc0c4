/*
 * Renders into memory through SDL: the constructor makes a 32-bit surface, then a software
 * renderer that draws into it. Either step can fail and leave a null pointer, so ok() must be
 * checked before drawing, while the size, pixel and PNG methods test the surface themselves.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Log.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    Log::Error("Off-screen surface {0} x {1} could not be made: {2}", width, height, SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) Log::Error("Software renderer could not be made: {0}", SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
  // The renderer draws into the surface, so it is destroyed before the surface is freed.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

int OffscreenTarget::width() const { return surface_ ? surface_->w : 0; }
int OffscreenTarget::height() const { return surface_ ? surface_->h : 0; }

Color OffscreenTarget::Pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
  // Rows are `pitch` bytes apart, which can be more than width x 4, so the row is found in bytes
  // and only then read as 32-bit pixels.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Color c;
  SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool OffscreenTarget::SavePng(const std::string& file) const {
  if (!surface_) return false;
  if (IMG_SavePNG(surface_, file.c_str()) != 0) {
    Log::Error("Screenshot {0} could not be written: {1}", file, IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
