#include "engine/render/ShapeCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/KeptPictures.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Blending into the target rounds the alpha of opaque paint down by a few steps; such
// texels are taken as opaque (and their colour as it is, not premultiplied).
constexpr std::uint32_t kOpaqueFrom = 245;
constexpr int kMovingMaxPixels = 128 * 128;  // shapes up to this size make pictures as they move
constexpr int kSolidMin = 64;                // texels: narrower or lower opaque parts are blended like the rest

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

ShapeCache::~ShapeCache() { FreePictures(pictures_); }

std::optional<ShapeCache::Placement> ShapeCache::Place(std::uint64_t key, const Rect& area, Color tint,
                                                       bool oneLayer) const {
  const CanvasViewport& viewport = renderer_.viewport();
  const Vec2 topLeft = viewport.CanvasToOutput({area.x, area.yMax()});
  const Vec2 bottomRight = viewport.CanvasToOutput({area.xMax(), area.y});
  const int x0 = static_cast<int>(std::floor(topLeft.x)), y0 = static_cast<int>(std::floor(topLeft.y));
  const int x1 = static_cast<int>(std::ceil(bottomRight.x)), y1 = static_cast<int>(std::ceil(bottomRight.y));
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  // A shape a fraction of a pixel further along rasterises differently, so where it
  // falls within its first pixel is part of what the picture shows.
  const bool alphaInPicture = !oneLayer && tint.a != 255;
  const CacheKey sized = CacheKey(key)
                             .Add(std::uint64_t{alphaInPicture ? tint.a : 255u})
                             .Add(static_cast<std::uint64_t>(x1 - x0))
                             .Add(static_cast<std::uint64_t>(y1 - y0));
  const std::uint64_t placed =
      CacheKey(sized).Add(topLeft.x - static_cast<float>(x0)).Add(topLeft.y - static_cast<float>(y0)).value();
  return Placement{placed, sized.value(), x0, y0, x1, y1, alphaInPicture};
}

bool ShapeCache::Draw(std::uint64_t key, const Rect& area, Color tint, bool oneLayer, const Painter& painter) {
  if (!enabled || renderer_.drawingIntoTexture()) return false;
  if (tint.a == 0) return true;
  const std::optional<Placement> place = Place(key, area, tint, oneLayer);
  if (!place) return true;
  auto [it, inserted] = pictures_.try_emplace(place->key);
  Picture& picture = it->second;
  // Made only for a shape drawn the frame before too (or, small and moving, its size):
  // one that loops through a few sizes (a pulsing button) would otherwise make pictures
  // all the time.
  bool drawnLastFrame = !inserted && picture.lastUsedFrame + 1 == frame_;
  if ((place->x1 - place->x0) * (place->y1 - place->y0) <= kMovingMaxPixels) {
    SizeSeen& size = sizes_[place->sizeKey];
    if (size.frame != frame_) {
      size.frameBefore = size.frame != 0 && size.frame + 1 == frame_;
      size.frame = frame_;
    }
    drawnLastFrame = drawnLastFrame || size.frameBefore;
  }
  if (!picture.made && !drawnLastFrame) {
    picture.lastUsedFrame = frame_;
    return false;
  }
  picture.lastUsedFrame = frame_;
  const int x0 = place->x0, y0 = place->y0;
  if (!picture.made)
    Make(picture, x0, y0, place->x1 - x0, place->y1 - y0,
         {255, 255, 255, place->alphaInPicture ? tint.a : std::uint8_t{255}}, painter);
  if (picture.failed) return false;
  if (place->alphaInPicture) tint.a = 255;
  if (picture.texture) Copy(picture, x0, y0, tint);
  return true;
}

std::optional<Rect> ShapeCache::OpaqueBottom(std::uint64_t key, const Rect& area, Color tint, bool oneLayer) {
  if (!enabled || renderer_.drawingIntoTexture() || tint.a != 255) return std::nullopt;
  const std::optional<Placement> place = Place(key, area, tint, oneLayer);
  if (!place) return std::nullopt;
  const auto it = pictures_.find(place->key);
  if (it == pictures_.end() || !it->second.texture || it->second.opaqueFromRow < 0) return std::nullopt;
  // Back to canvas pixels: the rows from opaqueFromRow to the bottom, the area's width.
  const CanvasViewport& viewport = renderer_.viewport();
  const float top = viewport.OutputToCanvas({0, static_cast<float>(place->y0 + it->second.opaqueFromRow)}).y;
  const float bottom = viewport.OutputToCanvas({0, static_cast<float>(place->y1)}).y;
  const float left = viewport.OutputToCanvas({static_cast<float>(place->x0), 0}).x;
  const float right = viewport.OutputToCanvas({static_cast<float>(place->x1), 0}).x;
  return Rect{left, bottom, right - left, top - bottom};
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
      pixel = (pixel >> 24) >= kOpaqueFrom ? pixel | 0xFF000000u : Straighten(pixel);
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
  FindSolidBands(picture, width);
  FindOpaqueBottom(picture, width, height);
}

// Copying without blending is far cheaper: large pictures (a panel, the field) keep
// their large opaque parts, row bands each with its opaque run, copied so; only the
// rest blends.
void ShapeCache::FindSolidBands(Picture& p, int stride) {
  auto opaque = [&](int col, int row) { return (pixels_[static_cast<std::size_t>(row * stride + col)] >> 24) == 255; };
  // The longest opaque run of a row, picture texels [left, right).
  auto longestRun = [&](int row, int& left, int& right) {
    left = right = 0;
    for (int col = 0; col < p.width;) {
      if (!opaque(p.x + col, p.y + row)) {
        ++col;
        continue;
      }
      const int start = col;
      while (col < p.width && opaque(p.x + col, p.y + row)) ++col;
      if (col - start > right - left) {
        left = start;
        right = col;
      }
    }
  };
  p.solid.clear();
  for (int row = 0; row < p.height;) {
    int left = 0, right = 0;
    longestRun(row, left, right);
    if (right - left < kSolidMin) {
      ++row;
      continue;
    }
    // Rows join the band while their run and the band's share most of either, and a
    // run much wider than the band starts a band of its own.
    const int first = right - left;
    const int top = row++;
    for (; row < p.height; ++row) {
      int l = 0, r = 0;
      longestRun(row, l, r);
      const int shared = std::min(r, right) - std::max(l, left);
      if (4 * shared < 3 * std::max({r - l, right - left, first}) || r - l >= right - left + kSolidMin) break;
      left = std::max(l, left);
      right = std::min(r, right);
    }
    if (row - top >= kSolidMin / 4 && (row - top) * (right - left) >= kSolidMin * kSolidMin)
      p.solid.push_back({top, row - top, left, right - left});
  }
  p.opaque = p.solid.size() == 1 && p.solid[0].width == p.width && p.solid[0].height == p.height;
}

void ShapeCache::FindOpaqueBottom(Picture& p, int width, int height) {
  int row = height;
  while (row > 0) {
    const std::uint32_t* line = &pixels_[static_cast<std::size_t>((row - 1) * width)];
    if (!std::all_of(line, line + width, [](std::uint32_t pixel) { return (pixel >> 24) == 255; })) break;
    --row;
  }
  p.opaqueFromRow = row < height ? row : -1;
}

void ShapeCache::Copy(const Picture& picture, int x, int y, Color tint) {
  SDL_Texture* texture = picture.texture;
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  x += picture.x;
  y += picture.y;
  const int w = picture.width;
  auto blend = [&](int left, int top, int width, int height) {
    if (width > 0 && height > 0) renderer_.CopyPixels(texture, {left, top, width, height}, x + left, y + top);
  };
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (tint.a < 255 || picture.solid.empty()) return blend(0, 0, w, picture.height);
  // Each band's opaque run replaces what is under it; everything around the runs blends.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  for (const SolidBand& b : picture.solid)
    renderer_.CopyPixels(texture, {b.left, b.top, b.width, b.height}, x + b.left, y + b.top);
  if (picture.opaque) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  int row = 0;
  for (const SolidBand& b : picture.solid) {
    blend(0, row, w, b.top - row);
    blend(0, b.top, b.left, b.height);
    blend(b.left + b.width, b.top, w - b.left - b.width, b.height);
    row = b.top + b.height;
  }
  blend(0, row, w, picture.height - row);
}

void ShapeCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  FreeUnusedPictures(pictures_, frame_, kEvictFrames);
  std::erase_if(sizes_, [this](const auto& entry) { return entry.second.frame + kEvictFrames < frame_; });
}

}  // namespace engine
