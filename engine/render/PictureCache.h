#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteMap.h"

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Renderer;

/// A picture known to the renderer; cheap to copy and to keep in a component.
/// The default (0) is the placeholder.
struct SpriteId {
  std::uint32_t index = 0;
  constexpr bool operator==(const SpriteId&) const = default;
  constexpr bool IsPlaceholder() const { return index == 0; }
};

/// Every picture the renderer has loaded, each rasterised at the sizes it has
/// been drawn, rounded up to a size step so a growing sprite rasterises a few
/// times, not every frame. A picture that cannot be found or read shows the
/// magenta and black placeholder, and its name or path is logged once.
class PictureCache {
 public:
  /// Largest side, in output pixels, of each rasterisation step.
  static constexpr std::array<int, 15> kSizeSteps = {16,  23,  32,  45,  64,   91,   128, 181,
                                                     256, 362, 512, 724, 1024, 1448, 2048};
  static std::size_t StepFor(float pixels);

  explicit PictureCache(Renderer& renderer);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  /// Reads Resources/Sprites/sprites.json (called on first use; again to reload).
  void LoadMap();
  void SetMap(SpriteMap map);
  const SpriteMap& map();

  SpriteId FindSprite(std::string_view name);
  SpriteId FindPicture(std::string_view path);
  /// A resource path when `nameOrPath` has a '/', else a sprite name.
  SpriteId Find(std::string_view nameOrPath) {
    return nameOrPath.find('/') != std::string_view::npos ? FindPicture(nameOrPath) : FindSprite(nameOrPath);
  }
  float Aspect(SpriteId sprite) const;
  /// The tint the map gives the picture (white for most).
  Color MapTint(SpriteId sprite) const;
  /// The picture rasterised for a draw whose larger side covers `outputPixels`,
  /// mirrored by `flip` (SDL_RendererFlip bits): a software renderer turns a
  /// flipped copy into a slow rotation, so mirrored pictures are kept too.
  SDL_Texture* Texture(SpriteId sprite, float outputPixels, int flip = 0);
  bool IsPlaceholder(SpriteId sprite) const;

 private:
  struct Picture {
    std::string label;  // the name or path, for log lines
    SpriteSource source;
    std::vector<std::uint8_t> svg;  // kept to rasterise other sizes
    SDL_Texture* fixed = nullptr;   // PNG (one size) or the placeholder
    std::array<SDL_Texture*, kSizeSteps.size()> steps{};
    // Mirrored horizontally, vertically and both: one per step, then one of `fixed`.
    std::array<std::array<SDL_Texture*, kSizeSteps.size() + 1>, 3> mirrors{};
    float aspect = 1;
    bool missing = false;
  };

  SpriteId Add(std::string label, const SpriteSource& source);
  void LoadFile(Picture& picture);
  SDL_Texture* Rasterise(Picture& picture, std::size_t step);
  /// The picture as authored, and where its mirrored copies go.
  SDL_Texture* Unflipped(SpriteId sprite, float outputPixels, Picture*& owner, std::size_t& slot);
  SDL_Texture* RasteriseShape(const Picture& picture, int width, int height);
  SDL_Texture* MakeTexture(SDL_Surface* surface);
  void MarkMissing(Picture& picture, std::string_view what);

  Renderer& renderer_;
  SpriteMap map_;
  bool mapLoaded_ = false;
  std::vector<Picture> pictures_;
  StringTable<SpriteId> byName_;
  StringTable<SpriteId> byPath_;
};

}  // namespace engine
