#pragma once
#include <SDL_render.h>

#include <cstdint>

namespace engine {

/// Frames between looks for kept pictures that nobody drew lately.
inline constexpr std::uint64_t kSweepEvery = 30;

/// Frees the pictures of `kept` (a map to entries with a `texture` and a `lastUsedFrame`)
/// not drawn in the last `evictFrames` frames, telling `dropped` of each before it goes.
template <class Map, class Dropped>
void FreeUnusedPictures(Map& kept, std::uint64_t frame, std::uint64_t evictFrames, Dropped&& dropped) {
  std::erase_if(kept, [&](const auto& entry) {
    const auto& picture = entry.second;
    if (picture.lastUsedFrame + evictFrames >= frame) return false;
    dropped(picture);
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    return true;
  });
}

template <class Map>
void FreeUnusedPictures(Map& kept, std::uint64_t frame, std::uint64_t evictFrames) {
  FreeUnusedPictures(kept, frame, evictFrames, [](const auto&) {});
}

/// Frees every picture of `kept`.
template <class Map>
void FreePictures(Map& kept) {
  for (auto& [key, picture] : kept)
    if (picture.texture) SDL_DestroyTexture(picture.texture);
}

}  // namespace engine
