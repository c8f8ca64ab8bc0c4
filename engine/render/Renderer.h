#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/render/FrameDigest.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/TurnedCopies.h"
#include "engine/render/Viewport.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_FPoint;

namespace engine {

/// Work counters, read by tests and benchmarks.
struct RenderStats {
  std::uint64_t texturesCreated = 0;
  std::uint64_t drawCalls = 0;
};

/// One draw call as the renderer made it, so a benchmark can replay a frame
/// with plain SDL calls. Positions are output pixels.
struct DrawRecord {
  SDL_Texture* texture = nullptr;  // null for triangles, whose bounds are in x, y, width, height
  float x = 0, y = 0, width = 0, height = 0;
  bool wholePicture = true;  // else the part srcX, srcY, srcWidth, srcHeight (texels)
  int srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0;
  float angle = 0;  // degrees clockwise on the output, about centerX, centerY
  float centerX = 0, centerY = 0;
  int flip = 0;  // SDL_RendererFlip
  Color tint = Color::White();
  bool blend = true;  // else the texture's pixels replace the output's
};

/// The style with every colour multiplied by `tint` (its alpha fades the shape).
ShapeStyle Tinted(ShapeStyle style, Color tint);

/// The drawing API of the engine, on an SDL_Renderer (a window's, or a software
/// one drawing into a surface). Every position and size is in reference-canvas
/// pixels (1080 wide, 1920 or taller, bottom-left origin, y up); the renderer scales them to
/// the output, so what is drawn stays sharp at any window size.
///
/// Pictures are named sprites (Sprites/sprites.json) or resource paths; SVGs are
/// rasterised at the size they are drawn, rounded up to a size step, and cached.
class Renderer {
 public:
  /// Draws through `sdl`, which the caller keeps alive longer than this renderer.
  explicit Renderer(SDL_Renderer* sdl);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdl() const { return sdl_; }
  const CanvasViewport& viewport() const { return viewport_; }
  RenderStats& stats() { return stats_; }
  PictureCache& pictures() { return pictures_; }
  TextCache& text() { return text_; }
  ShapeCache& shapes() { return shapes_; }
  ScaledCopies& scaledCopies() { return scaled_; }
  TurnedCopies& turnedCopies() { return turned_; }
  /// Every draw call from now on is appended to `log` (nullptr stops it).
  void RecordDraws(std::vector<DrawRecord>* log) { record_ = log; }
  /// While set, every draw call only adds itself to `digest` and nothing is drawn
  /// (nullptr draws again): what a frame would show, for the cost of walking it.
  void DigestDraws(FrameDigest* digest) { digest_ = digest; }

  // ---- the frame ----
  /// Takes the output's current size, clears it all (bars too) to `bars`, then
  /// the canvas to `background`; drawing is limited to the canvas.
  void BeginFrame(Color background = Color::Black(), Color bars = Color::Black());
  /// Frees cached text and shape pictures nobody drew for a while.
  void EndFrame();

  // ---- pictures ----
  /// The sprite of that name; an unknown name gives the placeholder (logged once).
  SpriteId FindSprite(std::string_view name) { return pictures_.FindSprite(name); }
  /// A picture by resource path ("Sprites/Chapter1", the extension may be left out).
  SpriteId FindPicture(std::string_view path) { return pictures_.FindPicture(path); }
  /// A resource path when it has a '/', else a sprite name.
  SpriteId Find(std::string_view nameOrPath) { return pictures_.Find(nameOrPath); }
  /// Width over height of the picture as authored.
  float Aspect(SpriteId sprite) const { return pictures_.Aspect(sprite); }

  void DrawSprite(SpriteId sprite, const SpriteDraw& draw);
  /// Draws only the filled part (health bars, clocks); amount 0 draws nothing.
  void DrawSprite(SpriteId sprite, const SpriteDraw& draw, const Fill& fill);
  void DrawSprite(std::string_view name, const SpriteDraw& draw) { DrawSprite(FindSprite(name), draw); }

  // ---- shapes (anti-aliased edges) ----
  void DrawRect(const Rect& rect, const ShapeStyle& style) { DrawRoundedRect(rect, 0, style); }
  /// Radius is clamped to half the shorter side; the outline lies inside the rectangle.
  void DrawRoundedRect(const Rect& rect, float radius, const ShapeStyle& style);
  /// The same from a picture kept between frames (panels and buttons): the style
  /// without its tint is what the picture shows, so a fade or a colour change
  /// reuses it. For shapes that keep their size for a while.
  void DrawCachedRoundedRect(const Rect& rect, float radius, const ShapeStyle& style, Color tint);
  void DrawCircle(Vec2 center, float radius, const ShapeStyle& style);
  /// The same from a picture kept between frames, as DrawCachedRoundedRect (dots, rings).
  void DrawCachedCircle(Vec2 center, float radius, const ShapeStyle& style, Color tint);
  /// The band between two radii (inner 0 gives a pie). With amount < 1 only that
  /// share is drawn, from `startDegrees` (0 right, 90 top) in the given direction.
  void DrawRing(Vec2 center, float outerRadius, float innerRadius, Color color, float amount = 1,
                float startDegrees = 90, bool clockwise = true);
  /// A convex polygon (points in either winding).
  void DrawPolygon(std::span<const Vec2> points, const ShapeStyle& style);
  /// A thick line through the points; `colors` holds one colour, or one per point.
  void DrawPolyline(std::span<const Vec2> points, float width, std::span<const Color> colors);
  /// Whether an opaque fill of `rect` (canvas pixels) with corners of `radius` covers every
  /// output pixel the canvas draws to, edge fade and all: nothing drawn before it can show.
  bool CoversCanvas(const Rect& rect, float radius = 0) const;
  /// Whether a drawing limit of `clip` (canvas pixels) lets the whole canvas through.
  bool ClipKeepsCanvas(const Rect& clip) const;

  /// Draws what `paint(renderer, tint)` draws inside `area` (canvas pixels) from a
  /// picture kept between frames (see ShapeCache). `key` names what is drawn, given
  /// in output pixels: the same key must always draw the same. `paint` draws with
  /// the tint applied, or with the part of it the picture holds. `oneLayer`: no
  /// part of the drawing covers another, so the picture can fade as a whole.
  template <class Paint>
  void DrawCached(std::uint64_t key, const Rect& area, Color tint, bool oneLayer, Paint&& paint) {
    if (digest_) return digest_->Add(DrawCall::Cached, key, area, tint, oneLayer);
    using P = std::remove_reference_t<Paint>;
    const ShapeCache::Painter painter{&paint, [](void* p, Renderer& r, Color t) { (*static_cast<P*>(p))(r, t); }};
    if (!shapes_.Draw(key, area, tint, oneLayer, painter)) paint(*this, tint);
  }

  // ---- clipping ----
  /// Limits drawing to `rect` within the current limit, until the matching PopClip.
  void PushClip(const Rect& rect);
  void PopClip();
  Rect CurrentClip() const { return clips_.empty() ? baseClip_ : clips_.back(); }
  /// What is drawn later covers everything outside `area` (canvas pixels) opaquely, so
  /// drawing is left out there too until ClearVisibleArea; nothing drawn looks different.
  void SetVisibleArea(const Rect& area);
  void ClearVisibleArea();

  // ---- text ----
  /// One run of text (no markup, no line breaks) with the bottom-left corner of
  /// its line box at `bottomLeft`. The run's picture is cached: drawing the same
  /// text in any colour creates no texture.
  void DrawText(const FontStyle& style, std::string_view utf8, Vec2 bottomLeft, Color color, float opacity = 1);
  /// The run stretched to `place.size` (its measured size times a scale) and
  /// turned about `place.pivot`, for pressed buttons and popups scaling in
  /// without a new picture per frame. The colour multiplies place.tint.
  void DrawText(const FontStyle& style, std::string_view utf8, const SpriteDraw& place, Color color);

  // ---- used by the caches ----
  /// Uploads a surface (which stays the caller's); counted in stats().
  SDL_Texture* CreateTexture(SDL_Surface* surface);
  /// Marks a picture whose every texel is opaque: drawn unfaded, it replaces what is
  /// under it instead of blending, which looks the same and costs far less.
  static void MarkOpaque(SDL_Texture* texture);
  static bool IsOpaque(SDL_Texture* texture);
  /// A transparent texture the renderer can draw into (engine-drawn pictures).
  SDL_Texture* CreateTargetTexture(int width, int height);
  /// A new transparent texture of width x height into which `paint(sdl)` draws through
  /// SDL itself, nothing clipped; the output's target and clip come back afterwards.
  /// Null when the texture cannot be made.
  template <class Paint>
  SDL_Texture* PaintNewPicture(int width, int height, Paint&& paint) {
    using P = std::remove_reference_t<Paint>;
    return PaintNewPicture(width, height, &paint, [](void* p, SDL_Renderer* sdl) { (*static_cast<P*>(p))(sdl); });
  }
  SDL_Texture* PaintNewPicture(int width, int height, void* context, void (*paint)(void* context, SDL_Renderer* sdl));
  /// Draws into `target` until EndTextureTarget, with the canvas rectangle
  /// `area` mapped onto the whole texture.
  void BeginTextureTarget(SDL_Texture* target, const Rect& area);
  /// Draws into `target` as if it were the output's pixels from (x, y) on.
  void BeginTextureTarget(SDL_Texture* target, int x, int y);
  void EndTextureTarget();
  bool drawingIntoTexture() const { return inTextureTarget_; }
  /// A copy of `source` mirrored by `flip` (SDL_RendererFlip bits), owned by the caller.
  SDL_Texture* MirroredCopy(SDL_Texture* source, int flip);
  /// Copies part of the texture (texels) onto output pixels from (x, y), unscaled,
  /// with the texture's own modulation and blending.
  void CopyPixels(SDL_Texture* texture, const SDL_Rect& part, int x, int y);

 private:
  struct Paint;
  /// The picture for `draw`, mirrored as it asks when it is not turned (`draw`
  /// then asks for no mirroring).
  SDL_Texture* SpriteTexture(SpriteId sprite, SpriteDraw& draw);
  /// `kept`: the texture lives as long as the renderer, so a stretched copy of it may be kept.
  void DrawTexture(SDL_Texture* texture, const SpriteDraw& draw, bool kept = false);
  /// Whether SDL stretches a copy onto `out` (output pixels) exactly as a kept stretched
  /// copy shows it: a limit that cuts into a stretched copy shifts its texels.
  bool StretchKeepsLook(const SDL_Rect& out) const;
  void DrawTextureFilled(SDL_Texture* texture, const SpriteDraw& draw, const Fill& fill);
  /// A turned picture from its kept pose (see TurnedCopies); false when there is none yet.
  bool DrawTurnedCopy(SDL_Texture* texture, const SpriteDraw& draw);
  /// Shadow, fill and outline of a convex outline given in canvas pixels.
  void DrawShape(std::span<const Vec2> canvasContour, const ShapeStyle& style);
  /// What a cached picture of a shape with these bounds needs room for: soft edges and shadow.
  Rect CachedArea(const Rect& bounds, const ShapeStyle& style) const;
  void AddFeatheredFill(std::span<const Vec2> outputContour, const Paint& paint, float inset, float feather);
  void AddInsideStroke(std::span<const Vec2> outputContour, float width, Color color);
  void AddStrip(std::span<const Vec2> a, const Paint& pa, float alphaA, std::span<const Vec2> b, const Paint& pb,
                float alphaB, bool closed);
  /// Notes a copy of `texture`'s `part` (texels) onto `dst` (output pixels) for RecordDraws,
  /// cut to SDL's clip when unscaled, as SDL draws it.
  void RecordCopy(SDL_Texture* texture, const SDL_Rect* part, const SDL_FRect& dst, float angle, SDL_FPoint center,
                  int flip, Color tint, bool blend);
  void AddRingEnd(Vec2 center, float outerRadius, float innerRadius, float degrees, float away, Color color);
  void FlushGeometry(SDL_Texture* texture = nullptr);
  void EnterTextureTarget(SDL_Texture* target, const Rect& area);
  void ApplyClip();
  /// The output pixels a drawing limit of `clip` (canvas pixels) lets through.
  SDL_Rect ClipPixels(const Rect& clip) const;
  Vec2 ToOutput(Vec2 canvas) const { return viewport_.CanvasToOutput(canvas); }

  SDL_Renderer* sdl_;
  CanvasViewport viewport_;
  CanvasViewport outputViewport_;  // kept while drawing into a texture
  RenderStats stats_;
  Rect baseClip_ = viewport_.CanvasRect();
  Rect savedBaseClip_{};
  std::vector<Rect> clips_;
  std::vector<Rect> savedClips_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Vec2> contour_;
  std::vector<Vec2> ringA_, ringB_, ringC_, ringD_;
  PictureCache pictures_;
  TextCache text_;
  ShapeCache shapes_;
  ScaledCopies scaled_;
  TurnedCopies turned_;
  std::optional<Rect> visible_, savedVisible_;
  std::vector<DrawRecord>* record_ = nullptr;
  FrameDigest* digest_ = nullptr;
  bool inTextureTarget_ = false;
  bool software_ = false;  // SDL's software renderer: pixels cost, turning pictures costs most
};

}  // namespace engine
