#include "engine/render/TurnedCopies.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/StdCompat.h"
#include "engine/render/KeptPictures.h"
#include "engine/render/Renderer.h"

namespace engine {
TurnedCopies::TurnedCopies(Renderer& renderer) : renderer_(renderer) {}

TurnedCopies::~TurnedCopies() { FreePictures(copies_); }

TurnedCopies::Placed TurnedCopies::Find(SDL_Texture* source, const std::array<SDL_FPoint, 4>& corners,
                                        const std::array<SDL_FPoint, 4>& texels) {
  if (!enabled || renderer_.drawingIntoTexture()) return {nullptr, 0, 0};
  // What the software renderer takes of the quad: corners cut to whole pixels (towards
  // zero) and texels cut to whole texels. Moved by whole pixels, it draws the same.
  int tw = 0, th = 0;
  SDL_QueryTexture(source, nullptr, nullptr, &tw, &th);
  std::array<SDL_Point, 4> at{}, texel{};
  for (std::size_t i = 0; i < 4; ++i) {
    at[i] = {static_cast<int>(corners[i].x), static_cast<int>(corners[i].y)};
    texel[i] = {static_cast<int>(texels[i].x * static_cast<float>(tw)),
                static_cast<int>(texels[i].y * static_cast<float>(th))};
  }
  int x0 = at[0].x, y0 = at[0].y, x1 = x0, y1 = y0;
  for (const SDL_Point& p : at) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  CacheKey key(engine::BitCast<std::uintptr_t>(source));
  for (std::size_t i = 0; i < 4; ++i) {
    key.Add(static_cast<std::uint64_t>(at[i].x - x0)).Add(static_cast<std::uint64_t>(at[i].y - y0));
    key.Add(static_cast<std::uint64_t>(texel[i].x)).Add(static_cast<std::uint64_t>(texel[i].y));
  }
  auto [it, inserted] = copies_.try_emplace(key.value());
  Copy& copy = it->second;
  copy.lastUsedFrame = frame_;
  if (!copy.made) {
    // A pixel of room past the far corners for the last column and row.
    const int width = x1 - x0 + 2, height = y1 - y0 + 2;
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (inserted || pixels_ + pixels > kMaxPixels) return {nullptr, 0, 0};
    copy.made = true;
    copy.pixels = pixels;
    pixels_ += pixels;
    std::array<SDL_FPoint, 4> local{};
    for (std::size_t i = 0; i < 4; ++i) local[i] = {static_cast<float>(at[i].x - x0), static_cast<float>(at[i].y - y0)};
    copy.texture = Make(source, local, texels, width, height);
  }
  return {copy.texture, x0, y0};
}

// Drawn as the triangles are, texel for texel into a clear picture; the tint and the
// blending are left for the copy.
SDL_Texture* TurnedCopies::Make(SDL_Texture* source, const std::array<SDL_FPoint, 4>& corners,
                                const std::array<SDL_FPoint, 4>& texels, int width, int height) {
  return renderer_.PaintNewPicture(width, height, [&](SDL_Renderer* sdl) {
    SDL_Vertex vertices[4];
    for (std::size_t i = 0; i < 4; ++i) vertices[i] = {corners[i], {255, 255, 255, 255}, texels[i]};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(sdl, source, vertices, 4, indices, 6);
    SDL_SetTextureBlendMode(source, blend);
  });
}

void TurnedCopies::EndFrame() {
  if (++frame_ % kSweepEvery == 0)
    FreeUnusedPictures(copies_, frame_, ShapeCache::kEvictFrames, [this](const Copy& copy) { pixels_ -= copy.pixels; });
}

}  // namespace engine
