#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/render/PictureCache.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/TextCache.h"

namespace engine {

/// The renderer's calls, as FrameDigest tells them apart.
enum class DrawCall : std::uint8_t {
  Frame,
  Sprite,
  FilledSprite,
  RoundedRect,
  CachedRoundedRect,
  Circle,
  Ring,
  Polygon,
  Polyline,
  Cached,
  PushClip,
  PopClip,
  VisibleArea,
  AllVisible,
  Text,
  PlacedText,
};

/// A hash of everything a frame draws: each call to the renderer and every value
/// it was given, bit for bit. Two frames with the same digest show the same
/// pixels, so a window need not draw the second one again.
class FrameDigest {
 public:
  template <class... Parts>
  void Add(DrawCall call, const Parts&... parts) {
    Mix(static_cast<std::uint64_t>(call));
    (Mix(parts), ...);
  }
  std::uint64_t value() const { return hash_.value(); }

 private:
  void Mix(std::uint64_t v) { hash_.Add(v); }
  void Mix(int v) { Mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
  void Mix(bool v) { Mix(std::uint64_t{v}); }
  void Mix(float v);
  void Mix(Vec2 v) { Mix(v.x), Mix(v.y); }
  void Mix(Color c) { hash_.Add(c); }
  void Mix(SpriteId s) { Mix(std::uint64_t{s.index}); }
  void Mix(const Rect& r);
  void Mix(const SpriteDraw& d);
  void Mix(const Fill& f);
  void Mix(const ShapeStyle& s);
  void Mix(const FontStyle& f);
  void Mix(std::string_view text);
  void Mix(std::span<const Vec2> points);
  void Mix(std::span<const Color> colors);

  CacheKey hash_{0};
};

}  // namespace engine
