#include "engine/render/ShapeCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr std::uint64_t kSweepEvery = 30;  // frames between looks for unused pictures

// Premultiplied colour (what blending into a clear target leaves) back to straight colour.
std::uint32_t Straighten(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  auto channel = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (channel((argb >> 16) & 0xFF) << 16) | (channel((argb >> 8) & 0xFF) << 8) | channel(argb & 0xFF);
}

}  // namespace

CacheKey& CacheKey::Add(std::uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    hash_ ^= (value >> (8 * i)) & 0xFF;
    hash_ *= 1099511628211ull;
  }
  return *this;
}

CacheKey& CacheKey::Add(float length) {
  return Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(length * 8.0f))));
}

CacheKey& CacheKey::Add(Color c) {
  return Add((std::uint64_t{c.r} << 24) | (std::uint64_t{c.g} << 16) | (std::uint64_t{c.b} << 8) | c.a);
}

CacheKey& CacheKey::Add(const ShapeStyle& s, float scale) {
  Add(s.fill).Add(s.fillTo).Add(static_cast<std::uint64_t>(s.gradient)).Add(s.outline).Add(s.outlineWidth * scale);
  return Add(s.shadow).Add(s.shadowOffset.x * scale).Add(s.shadowOffset.y * scale).Add(s.shadowSoftness * scale);
}

ShapeCache::ShapeCache(Renderer& renderer) : renderer_(renderer) {}

ShapeCache::~ShapeCache() {
  for (auto& [key, picture] : pictures_)
    if (picture.texture) SDL_DestroyTexture(picture.texture);
}

bool ShapeCache::Draw(std::uint64_t key, const Rect& area, Color tint, bool oneLayer, const Painter& painter) {
  if (!enabled || renderer_.drawingIntoTexture()) return false;
  if (tint.a == 0) return true;
  const CanvasViewport& viewport = renderer_.viewport();
  const Vec2 topLeft = viewport.CanvasToOutput({area.x, area.yMax()});
  const Vec2 bottomRight = viewport.CanvasToOutput({area.xMax(), area.y});
  const int x0 = static_cast<int>(std::floor(topLeft.x)), y0 = static_cast<int>(std::floor(topLeft.y));
  const int x1 = static_cast<int>(std::ceil(bottomRight.x)), y1 = static_cast<int>(std::ceil(bottomRight.y));
  if (x1 <= x0 || y1 <= y0) return true;
  // A shape a fraction of a pixel further along rasterises differently, so where it
  // falls within its first pixel is part of what the picture shows.
  const bool alphaInPicture = !oneLayer && tint.a != 255;
  const std::uint64_t placed = CacheKey(key)
                                   .Add(std::uint64_t{alphaInPicture ? tint.a : 255u})
                                   .Add(topLeft.x - static_cast<float>(x0))
                                   .Add(topLeft.y - static_cast<float>(y0))
                                   .Add(static_cast<std::uint64_t>(x1 - x0))
                                   .Add(static_cast<std::uint64_t>(y1 - y0))
                                   .value();
  auto [it, inserted] = pictures_.try_emplace(placed);
  Picture& picture = it->second;
  // Made only for a shape drawn the frame before too: one that loops through a few
  // sizes (a pulsing button) would otherwise make pictures all the time.
  const bool drawnLastFrame = !inserted && picture.lastUsedFrame + 1 == frame_;
  if (!picture.made && !drawnLastFrame) {
    picture.lastUsedFrame = frame_;
    return false;
  }
  picture.lastUsedFrame = frame_;
  if (!picture.made)
    Make(picture, x0, y0, x1 - x0, y1 - y0, {255, 255, 255, alphaInPicture ? tint.a : std::uint8_t{255}}, painter);
  if (picture.failed) return false;
  if (alphaInPicture) tint.a = 255;
  if (picture.texture) Copy(picture, x0, y0, tint);
  return true;
}

void ShapeCache::Make(Picture& picture, int x, int y, int width, int height, Color paintTint, const Painter& painter) {
  picture.made = true;
  SDL_Texture* target = renderer_.CreateTargetTexture(width, height);
  if (!target) {
    picture.failed = true;
    return;
  }
  SDL_Renderer* sdl = renderer_.sdl();
  renderer_.BeginTextureTarget(target, x, y);
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
  SDL_RenderClear(sdl);
  painter.paint(painter.context, renderer_, paintTint);
  pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const bool read = SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), width * 4) == 0;
  renderer_.EndTextureTarget();
  SDL_DestroyTexture(target);
  if (!read) {
    Log::Once(LogLevel::Warning, fmt::format("Shapes are drawn afresh every frame: {0}", SDL_GetError()));
    picture.failed = true;
    return;
  }
  // Keep only the drawn part: the area has room for soft edges and shadows.
  int left = width, top = height, right = -1, bottom = -1;
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      std::uint32_t& pixel = pixels_[static_cast<std::size_t>(row * width + col)];
      if ((pixel >> 24) == 0) continue;
      pixel = Straighten(pixel);
      left = std::min(left, col);
      right = std::max(right, col);
      top = std::min(top, row);
      bottom = std::max(bottom, row);
    }
  if (right < 0) return;  // nothing to see
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(&pixels_[static_cast<std::size_t>(top * width + left)], right - left + 1,
                                         bottom - top + 1, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    picture.failed = true;
    return;
  }
  picture.texture = renderer_.CreateTexture(surface);
  SDL_FreeSurface(surface);
  picture.failed = picture.texture == nullptr;
  picture.x = left;
  picture.y = top;
  picture.width = right - left + 1;
  picture.height = bottom - top + 1;
  FindOpaqueCore(picture, width);
}

// Copying without blending is far cheaper: large pictures (a panel, the field) keep
// the opaque rectangle around their middle, copied so, and blend only the rim.
void ShapeCache::FindOpaqueCore(Picture& p, int stride) {
  auto opaque = [&](int col, int row) { return (pixels_[static_cast<std::size_t>(row * stride + col)] >> 24) == 255; };
  const int midRow = p.y + p.height / 2, midCol = p.x + p.width / 2;
  if (!opaque(midCol, midRow)) return;
  int left = midCol, right = midCol;
  while (left > p.x && opaque(left - 1, midRow)) --left;
  while (right + 1 < p.x + p.width && opaque(right + 1, midRow)) ++right;
  auto rowOpaque = [&](int row) {
    for (int col = left; col <= right; ++col)
      if (!opaque(col, row)) return false;
    return true;
  };
  int top = midRow, bottom = midRow;
  while (top > p.y && rowOpaque(top - 1)) --top;
  while (bottom + 1 < p.y + p.height && rowOpaque(bottom + 1)) ++bottom;
  const int w = right - left + 1, h = bottom - top + 1;
  p.opaque = w == p.width && h == p.height;
  if (p.opaque || (w * h >= 64 * 64 && 4 * w * h >= p.width * p.height)) {
    p.coreX = left - p.x;
    p.coreY = top - p.y;
    p.coreWidth = w;
    p.coreHeight = h;
  }
}

void ShapeCache::Copy(const Picture& picture, int x, int y, Color tint) {
  SDL_Texture* texture = picture.texture;
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  x += picture.x;
  y += picture.y;
  if (tint.a < 255 || picture.coreWidth == 0) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    renderer_.CopyPixels(texture, {0, 0, picture.width, picture.height}, x, y);
    return;
  }
  // The opaque middle replaces what is under it; the rim around it blends.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  const int cx = picture.coreX, cy = picture.coreY, cw = picture.coreWidth, ch = picture.coreHeight;
  renderer_.CopyPixels(texture, {cx, cy, cw, ch}, x + cx, y + cy);
  if (picture.opaque) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const int below = cy + ch, rightOf = cx + cw;
  const SDL_Rect rim[] = {{0, 0, picture.width, cy},
                          {0, below, picture.width, picture.height - below},
                          {0, cy, cx, ch},
                          {rightOf, cy, picture.width - rightOf, ch}};
  for (const SDL_Rect& part : rim)
    if (part.w > 0 && part.h > 0) renderer_.CopyPixels(texture, part, x + part.x, y + part.y);
}

void ShapeCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  std::erase_if(pictures_, [this](const auto& entry) {
    const Picture& picture = entry.second;
    if (picture.lastUsedFrame + kEvictFrames >= frame_) return false;
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    return true;
  });
}

}  // namespace engine
