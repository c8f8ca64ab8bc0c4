#pragma once
#include <cstdint>
#include <unordered_map>

struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class Renderer;

/// Pictures kept at the size they are drawn: a software renderer stretches a picture
/// on every scaled copy (into a scratch picture, then blended), so a sprite drawn at
/// the same size frame after frame (the chapter's background, the wall, a moving
/// enemy) is stretched once, the same way, and copied unscaled from then on. Made
/// only for a size drawn in two frames in a row, so a sprite that grows or pulses
/// makes none; freed after ShapeCache::kEvictFrames frames without a draw. Only for
/// pictures that live as long as the renderer (the sprites), as they are kept by address.
class ScaledCopies {
 public:
  explicit ScaledCopies(Renderer& renderer);
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  /// `part` of `source` (nullptr: all of it) stretched to width x height, or nullptr
  /// when the caller should draw it scaled itself this time.
  SDL_Texture* Find(SDL_Texture* source, const SDL_Rect* part, int width, int height);
  /// Called once per frame by the renderer.
  void EndFrame();

  /// Off: every scaled copy is stretched as it is drawn (the reference look).
  bool enabled = true;
  std::size_t Count() const { return copies_.size(); }

 private:
  struct Copy {
    SDL_Texture* texture = nullptr;
    bool made = false;
    std::uint64_t lastUsedFrame = 0;
  };

  SDL_Texture* Make(SDL_Texture* source, const SDL_Rect* part, int width, int height);

  Renderer& renderer_;
  std::unordered_map<std::uint64_t, Copy> copies_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
