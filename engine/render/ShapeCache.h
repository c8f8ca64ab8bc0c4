#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTypes.h"

struct SDL_Texture;

namespace engine {

class Renderer;

/// Names what a cached picture shows: a hash of everything its drawing depends
/// on. Lengths are taken to an eighth of a pixel, so a shape drawn again at
/// the same size finds its picture despite rounding noise.
class CacheKey {
 public:
  explicit CacheKey(std::uint64_t kind) { Add(kind); }
  CacheKey& Add(std::uint64_t value);
  CacheKey& Add(float length);
  CacheKey& Add(Color color);
  /// Every field of the style, lengths in output pixels (canvas times `scale`).
  CacheKey& Add(const ShapeStyle& style, float scale);
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

/// Engine-drawn shapes that hardly ever change (panels, the battlefield), kept
/// as textures: tessellating and rasterising them costs far more than copying
/// a picture. A picture is made when its key is drawn in two frames in a row, so
/// a shape that changes every frame (a popup scaling in, a panel fading, a
/// button pulsing) never makes one; a small shape that keeps its size while it
/// moves (a shadow, a health bar, a dot) makes one for each fraction of a pixel
/// it is drawn at once its size was drawn the frame before. A picture is freed
/// after kEvictFrames frames without a draw. Pictures are stored with straight
/// (not premultiplied) colour, so copying one blends exactly as drawing the
/// shape would, and a tint's colour multiplies it exactly as it would the shape.
class ShapeCache {
 public:
  static constexpr std::uint64_t kEvictFrames = 120;

  /// Draws into the caller's target: `paint(renderer, tint)` draws the shape.
  struct Painter {
    void* context;
    void (*paint)(void* context, Renderer& renderer, Color tint);
  };

  explicit ShapeCache(Renderer& renderer);
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  /// Copies the picture of `key` (what `painter` draws inside `area`, canvas
  /// pixels) tinted by `tint`; false when the caller should draw the shape
  /// itself this time (a first sight, drawing into a texture, caching off).
  /// A picture of one layer fades as a whole; one of overlapping layers (an
  /// outline over a fill) is kept per alpha, since each layer fades on its own.
  bool Draw(std::uint64_t key, const Rect& area, Color tint, bool oneLayer, const Painter& painter);
  /// The part of `area` (canvas pixels) the picture of `key`, made already, paints opaquely
  /// across the area's whole width from some row down to the area's bottom: nothing drawn
  /// before it there can show. None before the picture is made, or when faded.
  std::optional<Rect> OpaqueBottom(std::uint64_t key, const Rect& area, Color tint, bool oneLayer);
  /// Called once per frame by the renderer.
  void EndFrame();

  /// Off: every shape is drawn afresh, the reference the cached look is tested against.
  bool enabled = true;
  std::size_t CachedPictures() const { return pictures_.size(); }

 private:
  /// Where a key's picture goes on the output this frame, in whole output pixels.
  struct Placement {
    std::uint64_t key;
    std::uint64_t sizeKey;  // the key without where it falls within a pixel
    int x0, y0, x1, y1;
    bool alphaInPicture;
  };
  /// A run of rows whose texels from `left` on for `width` are all opaque.
  struct SolidBand {
    int top, height, left, width;
  };
  struct Picture {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0, width = 0, height = 0;  // the drawn part within the key's area, output pixels
    std::vector<SolidBand> solid;             // large opaque parts of it, top to bottom, copied without blending
    int opaqueFromRow = -1;                   // the area's rows from this one down are opaque across it (-1: none)
    bool opaque = false;
    bool made = false;    // tried; an empty picture keeps texture null
    bool failed = false;  // could not be made: the shape is drawn afresh
    std::uint64_t lastUsedFrame = 0;
  };

  std::optional<Placement> Place(std::uint64_t key, const Rect& area, Color tint, bool oneLayer) const;
  void Make(Picture& picture, int x, int y, int width, int height, Color paintTint, const Painter& painter);
  void Copy(const Picture& picture, int x, int y, Color tint);
  void FindSolidBands(Picture& picture, int stride);
  void FindOpaqueBottom(Picture& picture, int width, int height);

  Renderer& renderer_;
  /// When a small shape's size was last drawn, and whether the frame before too.
  struct SizeSeen {
    std::uint64_t frame = 0;
    bool frameBefore = false;
  };
  std::unordered_map<std::uint64_t, Picture> pictures_;
  std::unordered_map<std::uint64_t, SizeSeen> sizes_;
  std::vector<std::uint32_t> pixels_;  // read back from the target, reused
  std::uint64_t frame_ = 1;            // 0 stands for never
};

}  // namespace engine
