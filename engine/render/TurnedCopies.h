#pragma once
#include <array>
#include <cstdint>
#include <unordered_map>

#include <SDL_rect.h>

struct SDL_Texture;

namespace engine {

class Renderer;

/// Turned pictures kept as drawn: a software renderer draws a turned picture as two
/// textured triangles, texel by texel and slowly, from corners and texels it takes in
/// whole pixels. A picture turned the same way within those whole pixels (a crowd of
/// marching enemies sways through the same few dozen poses) is drawn once into a
/// picture of its own, the same way, and copied unturned from then on. Made when such
/// a pose is drawn a second time within ShapeCache::kEvictFrames frames, so a picture
/// spinning through ever new angles makes none; freed after that many frames without a
/// draw, and they hold at most kMaxPixels texels together. Only for pictures that live as long as the
/// renderer (the sprites), as they are kept by address.
class TurnedCopies {
 public:
  static constexpr std::size_t kMaxPixels = 16 * 1024 * 1024;

  /// A picture kept, and the output pixel its top-left corner goes to.
  struct Placed {
    SDL_Texture* texture;
    int x, y;
  };

  explicit TurnedCopies(Renderer& renderer);
  ~TurnedCopies();
  TurnedCopies(const TurnedCopies&) = delete;
  TurnedCopies& operator=(const TurnedCopies&) = delete;

  /// The quad with output corners `corners` showing texture coordinates `texels`
  /// (0..1, in the same order: two triangles 0-1-2 and 0-2-3), or a null texture
  /// when the caller should draw the triangles itself this time.
  Placed Find(SDL_Texture* source, const std::array<SDL_FPoint, 4>& corners, const std::array<SDL_FPoint, 4>& texels);
  /// Called once per frame by the renderer.
  void EndFrame();

  /// Off: every turned picture is drawn as triangles (the reference look).
  bool enabled = true;
  std::size_t Count() const { return copies_.size(); }

 private:
  struct Copy {
    SDL_Texture* texture = nullptr;
    bool made = false;
    std::size_t pixels = 0;
    std::uint64_t lastUsedFrame = 0;
  };

  SDL_Texture* Make(SDL_Texture* source, const std::array<SDL_FPoint, 4>& corners,
                    const std::array<SDL_FPoint, 4>& texels, int width, int height);

  Renderer& renderer_;
  std::unordered_map<std::uint64_t, Copy> copies_;
  std::size_t pixels_ = 0;  // held by the pictures made
  std::uint64_t frame_ = 0;
};

}  // namespace engine
