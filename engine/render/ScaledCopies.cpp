/*
 * Swaps repeated stretching of a picture for one stretch whose result is kept in a map. Find
 * hashes source, part and size to an entry, waits for a second consecutive frame of use, then has
 * Make paint the copy. EndFrame advances the frame count those checks rely on and sweeps out stale
 * entries.
 */
#include "engine/render/ScaledCopies.h"

#include <SDL.h>

#include "engine/platform/StdCompat.h"
#include "engine/render/KeptPictures.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

std::uint64_t KeyOf(SDL_Texture* source, const SDL_Rect* part, int width, int height) {
  CacheKey key(engine::BitCast<std::uintptr_t>(source));
  if (part)
    key.Add(std::uint64_t{1})
        .Add(static_cast<std::uint64_t>(part->x))
        .Add(static_cast<std::uint64_t>(part->y))
        .Add(static_cast<std::uint64_t>(part->w))
        .Add(static_cast<std::uint64_t>(part->h));
  return key.Add(static_cast<std::uint64_t>(width)).Add(static_cast<std::uint64_t>(height)).value();
}

}  // namespace

ScaledCopies::ScaledCopies(Renderer& renderer) : renderer_(renderer) {}

ScaledCopies::~ScaledCopies() { FreePictures(copies_); }

SDL_Texture* ScaledCopies::Find(SDL_Texture* source, const SDL_Rect* part, int width, int height) {
  if (!enabled || renderer_.drawingIntoTexture() || width <= 0 || height <= 0) return nullptr;
  auto [it, inserted] = copies_.try_emplace(KeyOf(source, part, width, height));
  Copy& copy = it->second;
  // An entry first asked for in frame 7 gives nullptr and is made in frame 8, since 7 + 1 == 8.
  // Without the inserted test, a new entry's zero would pass for a draw in frame 0 during frame 1.
  const bool drawnLastFrame = !inserted && copy.lastUsedFrame + 1 == frame_;
  if (!copy.made && !drawnLastFrame) {
    copy.lastUsedFrame = frame_;
    return nullptr;
  }
  copy.lastUsedFrame = frame_;
  if (!copy.made) {
    // Set before the result is known, so a failed Make is not retried on each draw; the entry
    // keeps returning nullptr.
    copy.made = true;
    copy.texture = Make(source, part, width, height);
  }
  return copy.texture;
}

// Stretched as a scaled copy is: texel for texel into a clear picture, the
// modulation and blending left for the copy.
SDL_Texture* ScaledCopies::Make(SDL_Texture* source, const SDL_Rect* part, int width, int height) {
  SDL_Texture* texture = renderer_.PaintNewPicture(width, height, [&](SDL_Renderer* sdl) {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_GetTextureBlendMode(source, &blend);
    // Unblended, translucent texels keep their alpha; blending here would apply it twice, now and
    // at the final copy.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    const SDL_Rect whole{0, 0, width, height};
    SDL_RenderCopy(sdl, source, part, &whole);
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
  });
  if (texture && Renderer::IsOpaque(source)) Renderer::MarkOpaque(texture);
  return texture;
}

void ScaledCopies::EndFrame() {
  if (++frame_ % kSweepEvery == 0) FreeUnusedPictures(copies_, frame_, ShapeCache::kEvictFrames);
}

}  // namespace engine
