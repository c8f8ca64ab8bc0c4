/*
 * Draws pictures, shapes and text through SDL, turning canvas positions, where y grows upwards,
 * into output pixels, where it grows downwards. Pictures go through DrawTexture, which picks the
 * cheapest copy for a software renderer; shapes become a contour, then soft-edged triangles in
 * vertices_ and indices_, sent by FlushGeometry. Those buffers and the rings are shared scratch
 * space, so one shape must be flushed before the next is built. While a digest is set, draw
 * methods add their arguments to it and return. BeginFrame comes first, since it sets the viewport
 * and base clip the rest relies on.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Geometry.h"

namespace engine {
namespace {

constexpr float kFeather = 1.0f;  // output pixels of edge fade: cheap anti-aliasing

// Clamped before rounding, so 300 gives 255 instead of wrapping, and 254.6 rounds to 255.
std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

Color Multiply(Color a, Color b) {
  // Adding 127 rounds to the nearest value: 150 by 100 gives 59, where plain division would give
  // 58. Multiplying by 255 leaves a channel unchanged.
  auto m = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

SDL_FPoint ToPoint(Vec2 v) { return {v.x, v.y}; }

// Where a point of a picture's unit square lands, and which texel it shows.
struct SpriteFrame {
  // Both are references, so a frame must not outlive the draw and viewport it was made from; it is
  // used as a local within one call.
  const SpriteDraw& d;
  const CanvasViewport& viewport;
  float cosA, sinA;

  SpriteFrame(const SpriteDraw& draw, const CanvasViewport& vp)
      : d(draw), viewport(vp), cosA(std::cos(draw.rotation * kDeg2Rad)), sinA(std::sin(draw.rotation * kDeg2Rad)) {}

  Vec2 Output(Vec2 local) const {
    // Scaled about the pivot, then turned in canvas space, where a positive angle is
    // counter-clockwise. With a 100 x 100 size, a centred pivot and 90 degrees, the middle of the
    // right edge lands 50 above the pivot.
    const float x = (local.x - d.pivot.x) * d.size.x, y = (local.y - d.pivot.y) * d.size.y;
    return viewport.CanvasToOutput({d.position.x + x * cosA - y * sinA, d.position.y + x * sinA + y * cosA});
  }
  SDL_FPoint Texel(Vec2 local) const {
    const float u = d.flipX ? 1 - local.x : local.x, v = d.flipY ? 1 - local.y : local.y;
    const UvRect& s = d.source;
    // Texture rows run from the top while UvRect counts from the bottom, hence the 1 minus: local
    // (0, 0) of a whole picture reads texture point (0, 1). A flip mirrors inside the source part,
    // so it still shows the same part.
    return {s.u0 + u * (s.u1 - s.u0), 1 - (s.v0 + v * (s.v1 - s.v0))};
  }
};

}  // namespace

ShapeStyle Tinted(ShapeStyle s, Color tint) {
  s.fill = Multiply(s.fill, tint);
  s.fillTo = Multiply(s.fillTo, tint);
  s.outline = Multiply(s.outline, tint);
  s.shadow = Multiply(s.shadow, tint);
  return s;
}

// A fill colour, or a two-colour gradient across a box, both in output pixels.
struct Renderer::Paint {
  Color a, b;
  GradientDirection direction = GradientDirection::None;
  float start = 0, length = 1;

  static Paint Solid(Color c) { return {c, c}; }
  Color At(Vec2 p) const {
    if (direction == GradientDirection::None) return a;
    // The clamp holds the end colours for points beyond the box, such as the outer feather ring
    // half a pixel outside the shape. `length` must not be zero; DrawShape gives at least 1.
    const float t = ((direction == GradientDirection::Vertical ? p.y : p.x) - start) / length;
    return Lerp(a, b, Clamp01(t));
  }
};

Renderer::Renderer(SDL_Renderer* sdl)
    : sdl_(sdl), pictures_(*this), text_(*this), shapes_(*this), scaled_(*this), turned_(*this) {
  // A null SDL renderer is accepted here; RenderSystem tests sdl() before it paints.
  if (!sdl_) return;
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  // Decides whether DrawTexture looks for ready-made scaled and turned copies.
  software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() = default;

// ---------------------------------------------------------------- the frame

void Renderer::BeginFrame(Color background, Color bars) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  viewport_.SetOutputSize(w, h);
  // Each frame starts from the whole canvas, even if the last one left a clip pushed or a visible
  // area set.
  clips_.clear();
  visible_.reset();
  baseClip_ = viewport_.CanvasRect();
  // The viewport and clips are set up before this return, because painting for a digest measures
  // with them too.
  if (digest_) return digest_->Add(DrawCall::Frame, w, h, viewport_.CanvasArea(), background, bars);
  SDL_RenderSetClipRect(sdl_, nullptr);
  const Rect area = viewport_.CanvasArea();
  // An offset below half a pixel is not treated as a bar.
  const bool hasBars = area.x >= 0.5f || area.y >= 0.5f;
  // Software drawing pays for every pixel: one pass when the canvas fills the output.
  const Color first = hasBars ? bars : background;
  SDL_SetRenderDrawColor(sdl_, first.r, first.g, first.b, first.a);
  SDL_RenderClear(sdl_);
  if (hasBars) {
    const SDL_FRect canvas{area.x, area.y, area.width, area.height};
    SDL_SetRenderDrawColor(sdl_, background.r, background.g, background.b, background.a);
    SDL_RenderFillRectF(sdl_, &canvas);
  }
  ApplyClip();
}

void Renderer::EndFrame() {
  // A digest pass draws nothing, so the caches are told only of frames that were really drawn.
  if (digest_) return;
  text_.EndFrame();
  shapes_.EndFrame();
  scaled_.EndFrame();
  turned_.EndFrame();
}

// ---------------------------------------------------------------- pictures

void Renderer::DrawSprite(SpriteId sprite, const SpriteDraw& draw) {
  if (digest_) return digest_->Add(DrawCall::Sprite, sprite, draw);
  // SpriteTexture rewrites size, pivot, flips and source to suit the texture it returns, so it
  // works on a copy.
  SpriteDraw d = draw;
  SDL_Texture* texture = SpriteTexture(sprite, d);
  if (!texture) return;
  d.tint = Multiply(draw.tint, pictures_.MapTint(sprite));
  // The final argument says that the texture is kept: it lives in the picture cache beyond this
  // frame, so a scaled or turned copy of it can be reused.
  DrawTexture(texture, d, true);
}

void Renderer::DrawSprite(SpriteId sprite, const SpriteDraw& draw, const Fill& fill) {
  if (digest_) return digest_->Add(DrawCall::FilledSprite, sprite, draw, fill);
  if (fill.amount <= 0) return;
  // A full picture takes the plain path, which can use mirrored, scaled and turned copies.
  if (fill.amount >= 1) return DrawSprite(sprite, draw);
  const float pixels = std::max(std::abs(draw.size.x), std::abs(draw.size.y)) * viewport_.scale();
  // Asks for the unmirrored texture, since SpriteFrame::Texel applies the flips to the texture
  // coordinates.
  SDL_Texture* texture = pictures_.Texture(sprite, pixels);
  if (!texture) return;
  SpriteDraw tinted = draw;
  tinted.tint = Multiply(draw.tint, pictures_.MapTint(sprite));
  DrawTextureFilled(texture, tinted, fill);
}

SDL_Texture* Renderer::SpriteTexture(SpriteId sprite, SpriteDraw& d) {
  const float pixels = std::max(std::abs(d.size.x), std::abs(d.size.y)) * viewport_.scale();
  // A turned picture keeps its flips and signs, which DrawTexture or SpriteFrame handles later. An
  // upright one has them folded into a mirrored texture, so it can be drawn as a plain copy.
  if (d.rotation != 0) return pictures_.Texture(sprite, pixels);
  // A negative size mirrors about the pivot, as a mirrored transform does.
  const bool flipX = d.flipX != (d.size.x < 0), flipY = d.flipY != (d.size.y < 0);
  // Keeps the picture in place: width -100 with pivot 0 at x 300 covers 200 to 300, and so does
  // width 100 with pivot 1.
  if (d.size.x < 0) d.pivot.x = 1 - d.pivot.x;
  if (d.size.y < 0) d.pivot.y = 1 - d.pivot.y;
  d.size = {std::abs(d.size.x), std::abs(d.size.y)};
  // Cleared because the texture returned is already mirrored; leaving them set would mirror it
  // back.
  d.flipX = d.flipY = false;
  // The mirrored picture shows the mirrored part of the original.
  if (flipX) d.source = {1 - d.source.u1, d.source.v0, 1 - d.source.u0, d.source.v1};
  // The bottom quarter, v 0 to 0.25, is found at 0.75 to 1 in the vertically mirrored texture.
  if (flipY) d.source = {d.source.u0, 1 - d.source.v1, d.source.u1, 1 - d.source.v0};
  return pictures_.Texture(sprite, pixels, (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
}

void Renderer::DrawTexture(SDL_Texture* texture, const SpriteDraw& draw, bool kept) {
  const float alpha = static_cast<float>(draw.tint.a) * Clamp01(draw.opacity);
  // Below half a step the alpha would round to 0, so there is nothing to draw.
  if (alpha < 0.5f) return;
  // A software renderer turns a picture by making a turned copy of it on every draw;
  // two textured triangles cost a fraction of that.
  if (draw.rotation != 0 && software_) {
    if (kept && DrawTurnedCopy(texture, draw)) return;
    // A default Fill is the full amount, so this draws the whole quad, as two triangles.
    return DrawTextureFilled(texture, draw, Fill{});
  }
  bool flipX = draw.flipX, flipY = draw.flipY;
  float w = draw.size.x * viewport_.scale(), h = draw.size.y * viewport_.scale();
  Vec2 pivot = draw.pivot;
  if (w < 0) {  // a mirrored transform
    w = -w;
    flipX = !flipX;
    pivot.x = 1 - pivot.x;
  }
  if (h < 0) {
    h = -h;
    flipY = !flipY;
    pivot.y = 1 - pivot.y;
  }
  const Vec2 at = ToOutput(draw.position);
  // The pivot's place measured from the top left of the destination, y downwards: for 200 x 100
  // and pivot (0.5, 0) it is (100, 100), the middle of the bottom edge. SDL also turns the copy
  // about this point.
  const SDL_FPoint center{pivot.x * w, (1 - pivot.y) * h};
  SDL_FRect dst{at.x - center.x, at.y - center.y, w, h};

  SDL_Rect src{};
  const SDL_Rect* srcPtr = nullptr;
  // The whole picture leaves srcPtr null, which SDL takes as the full texture and which RecordCopy
  // relies on too.
  if (draw.source != UvRect{}) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const UvRect& s = draw.source;
    src.x = static_cast<int>(std::lround(s.u0 * static_cast<float>(tw)));
    // The top of the part becomes the first texel row: v1 of 0.75 in a texture 64 high starts at
    // row 16.
    src.y = static_cast<int>(std::lround((1 - s.v1) * static_cast<float>(th)));
    // At least one texel, so that a very thin part does not round to an empty source.
    src.w = std::max(1, static_cast<int>(std::lround((s.u1 - s.u0) * static_cast<float>(tw))));
    src.h = std::max(1, static_cast<int>(std::lround((s.v1 - s.v0) * static_cast<float>(th))));
    srcPtr = &src;
  }
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // Where the software renderer puts a copy: whole output pixels, cut towards zero.
  const SDL_Rect out{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                     static_cast<int>(dst.h)};
  bool stretched = false;
  // Stretching is only looked for in upright, unflipped software copies. It compares the source
  // with the whole pixels that will be covered, so a fraction of a pixel alone does not count as a
  // stretch.
  if (software_ && draw.rotation == 0 && flip == 0) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    stretched = srcPtr ? (src.w != out.w || src.h != out.h) : (tw != out.w || th != out.h);
  }
  if (stretched && kept && StretchKeepsLook(out)) {
    if (SDL_Texture* copy = scaled_.Find(texture, srcPtr, out.w, out.h)) {
      texture = copy;
      // The copy holds just the requested part at its final size, so the source becomes the whole
      // texture and the destination snaps to whole pixels. If no copy is found, the stretched draw
      // below goes ahead unchanged.
      srcPtr = nullptr;
      dst = {static_cast<float>(out.x), static_cast<float>(out.y), static_cast<float>(out.w),
             static_cast<float>(out.h)};
      stretched = false;
    }
  }
  // Textures are shared between draws and keep their modulation and blend mode, so both are set
  // again on each draw.
  SDL_SetTextureColorMod(texture, draw.tint.r, draw.tint.g, draw.tint.b);
  SDL_SetTextureAlphaMod(texture, Channel(alpha));
  // Blending is left out only when neither the tint's alpha nor the texture can let anything
  // through. The test uses the texture finally chosen, which may be the scaled copy.
  const bool blend = Channel(alpha) < 255 || !IsOpaque(texture);
  SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  // A stretched copy cut by the visible area would shift its texels: only the clip cuts it.
  const bool unlimited = stretched && visible_;
  if (unlimited) {
    // Uses the clip without the visible area. Drawing into the hidden rows does no harm, because a
    // later drawable paints over them opaquely.
    const SDL_Rect clip = ClipPixels(CurrentClip());
    SDL_RenderSetClipRect(sdl_, &clip);
  }
  // SDL counts angles clockwise and SpriteDraw counter-clockwise, hence the minus sign.
  if (draw.rotation == 0 && flip == 0)
    SDL_RenderCopyF(sdl_, texture, srcPtr, &dst);
  else
    SDL_RenderCopyExF(sdl_, texture, srcPtr, &dst, -draw.rotation, &center, static_cast<SDL_RendererFlip>(flip));
  // Puts the visible area back into SDL's clip for the draws that follow.
  if (unlimited) ApplyClip();
  ++stats_.drawCalls;
  if (record_)
    RecordCopy(texture, srcPtr, dst, -draw.rotation, center, flip,
               {draw.tint.r, draw.tint.g, draw.tint.b, Channel(alpha)}, blend);
}

void Renderer::RecordCopy(SDL_Texture* texture, const SDL_Rect* part, const SDL_FRect& dst, float angle,
                          SDL_FPoint center, int flip, Color tint, bool blend) {
  SDL_Rect src{0, 0, 0, 0};
  if (part)
    src = *part;
  else
    SDL_QueryTexture(texture, nullptr, nullptr, &src.w, &src.h);
  // Cut towards zero in the same way as DrawTexture does when it works out the pixels covered.
  SDL_Rect out{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
  // A copy at one texel per pixel is recorded as only the piece the clip lets through, with its
  // exact source. Stretched, turned or flipped copies are recorded unclipped, as cutting them
  // would not give a matching whole-texel source.
  if (angle == 0 && flip == 0 && out.w == src.w && out.h == src.h) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(sdl_, &clip);
    SDL_Rect kept{};
    if (!SDL_IntersectRect(&out, &clip, &kept)) return;
    // The source moves with the cut: a copy at x 10 with a clip starting at 14 begins 4 texels
    // further into the source.
    src = {src.x + kept.x - out.x, src.y + kept.y - out.y, kept.w, kept.h};
    record_->push_back({texture, static_cast<float>(kept.x), static_cast<float>(kept.y), static_cast<float>(kept.w),
                        static_cast<float>(kept.h), false, src.x, src.y, src.w, src.h, 0, 0, 0, 0, tint, blend});
    return;
  }
  // The flag after the size tells that the whole texture was drawn rather than a part of it.
  record_->push_back({texture, dst.x, dst.y, dst.w, dst.h, part == nullptr, src.x, src.y, src.w, src.h, angle, center.x,
                      center.y, flip, tint, blend});
}

namespace {
// It is the address that is compared, not the value, so a texture with other user data, or none,
// is not taken for opaque.
char g_opaqueMark;  // the user data of textures with no see-through texel
}  // namespace

void Renderer::MarkOpaque(SDL_Texture* texture) {
  if (texture) SDL_SetTextureUserData(texture, &g_opaqueMark);
}

bool Renderer::IsOpaque(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) == &g_opaqueMark; }

bool Renderer::StretchKeepsLook(const SDL_Rect& out) const {
  // SDL stretches the whole copy and then cuts it at the output's edges, but cuts the
  // source first at a limit inside the output.
  const SDL_Rect clip = ClipPixels(CurrentClip());
  // A clip that reaches all the output's edges cuts where SDL itself does, so the copy may run
  // over them.
  if (clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= viewport_.outputWidth() &&
      clip.y + clip.h >= viewport_.outputHeight())
    return true;
  // With a smaller clip the copy must lie wholly inside: one over x 480 to 520 under a clip ending
  // at 500 is refused, and DrawTexture then stretches the source directly.
  return out.x >= clip.x && out.y >= clip.y && out.x + out.w <= clip.x + clip.w && out.y + out.h <= clip.y + clip.h;
}

SDL_Texture* Renderer::MirroredCopy(SDL_Texture* source, int flip) {
  int w = 0, h = 0;
  // The copy has the source's size in texels, so mirroring resamples nothing and the copy can
  // stand in for the source at any scale.
  SDL_QueryTexture(source, nullptr, nullptr, &w, &h);
  SDL_Texture* mirrored = PaintNewPicture(w, h, [&](SDL_Renderer* sdl) {
    // Texel for texel: no blending, no modulation.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    // An earlier draw may have left a tint or alpha on the source, which would otherwise be baked
    // into the mirrored copy.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopyEx(sdl, source, nullptr, nullptr, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  });
  if (!mirrored) return nullptr;
  SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
  // Carried over so that a mirrored placeholder checker stays as crisp as the original.
  SDL_GetTextureScaleMode(source, &scaleMode);
  SDL_SetTextureScaleMode(mirrored, scaleMode);
  // Mirroring moves texels without changing their alpha, so the mark still holds; a new texture
  // does not have it by itself.
  if (IsOpaque(source)) MarkOpaque(mirrored);
  return mirrored;
}

// Copies one texel to one pixel at a place given in output pixels, from the top left. The
// texture's modulation and blend mode are used as the caller left them.
void Renderer::CopyPixels(SDL_Texture* texture, const SDL_Rect& part, int x, int y) {
  const SDL_Rect dst{x, y, part.w, part.h};
  SDL_RenderCopy(sdl_, texture, &part, &dst);
  ++stats_.drawCalls;
  if (record_) {
    // The tint and blend mode are read back from the texture, since the caller set them there and
    // does not pass them in.
    Color tint;
    SDL_GetTextureColorMod(texture, &tint.r, &tint.g, &tint.b);
    SDL_GetTextureAlphaMod(texture, &tint.a);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    const SDL_FRect out{static_cast<float>(x), static_cast<float>(y), static_cast<float>(part.w),
                        static_cast<float>(part.h)};
    RecordCopy(texture, &part, out, 0, {0, 0}, 0, tint, blend != SDL_BLENDMODE_NONE);
  }
}

void Renderer::DrawTextureFilled(SDL_Texture* texture, const SpriteDraw& draw, const Fill& fill) {
  const SpriteFrame frame(draw, viewport_);
  const Color c = draw.tint;
  const SDL_Color color{c.r, c.g, c.b, Channel(static_cast<float>(c.a) * Clamp01(draw.opacity))};
  if (color.a == 0) return;
  // One unit-square point gives both the position and the texture coordinate, so a partial fill
  // uncovers part of the picture instead of squeezing the whole into a smaller space.
  auto add = [&](Vec2 local) { vertices_.push_back({ToPoint(frame.Output(local)), color, frame.Texel(local)}); };
  vertices_.clear();
  indices_.clear();
  if (fill.method == FillMethod::Radial360) {
    geometry::RadialFill(fill.amount, fill.origin, fill.clockwise, contour_);
    for (Vec2 p : contour_) add(p);
    // A fan around the first point: five contour points give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(contour_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  } else {
    const Rect r = geometry::LinearFill(fill.method, fill.amount, fill.origin);
    add({r.x, r.y});
    add({r.xMax(), r.y});
    add({r.xMax(), r.yMax()});
    add({r.x, r.yMax()});
    indices_ = {0, 1, 2, 0, 2, 3};
  }
  // The tint and opacity are in the vertex colours, so whatever modulation an earlier draw left is
  // reset to neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  FlushGeometry(texture);
}

bool Renderer::DrawTurnedCopy(SDL_Texture* texture, const SpriteDraw& draw) {
  const SpriteFrame frame(draw, viewport_);
  constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // as DrawTextureFilled lays the quad
  std::array<SDL_FPoint, 4> corners{}, texels{};
  for (std::size_t i = 0; i < 4; ++i) {
    corners[i] = ToPoint(frame.Output(kCorners[i]));
    texels[i] = frame.Texel(kCorners[i]);
  }
  const TurnedCopies::Placed placed = turned_.Find(texture, corners, texels);
  // Without a copy the caller falls back to drawing the two triangles.
  if (!placed.texture) return false;
  int w = 0, h = 0;
  SDL_QueryTexture(placed.texture, nullptr, nullptr, &w, &h);
  const Color c = draw.tint;
  // The tint is applied on drawing and is not part of the search, so one turned copy serves draws
  // with different tints and opacities.
  SDL_SetTextureColorMod(placed.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(placed.texture, Channel(static_cast<float>(c.a) * Clamp01(draw.opacity)));
  SDL_SetTextureBlendMode(placed.texture, SDL_BLENDMODE_BLEND);
  CopyPixels(placed.texture, {0, 0, w, h}, placed.x, placed.y);
  return true;
}

// ---------------------------------------------------------------- shapes

void Renderer::DrawRoundedRect(const Rect& rect, float radius, const ShapeStyle& style) {
  if (digest_) return digest_->Add(DrawCall::RoundedRect, rect, radius, style);
  if (rect.width <= 0 || rect.height <= 0) return;
  // Limited to half the shorter side so opposite corners cannot overlap: radius 50 on 100 x 40
  // becomes 20.
  radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  // The segment count follows the radius in output pixels, so curves get finer as the canvas is
  // shown larger.
  geometry::RoundedRect(rect, radius, geometry::QuarterSegments(radius * viewport_.scale()), contour_);
  DrawShape(contour_, style);
}

void Renderer::DrawCachedRoundedRect(const Rect& rect, float radius, const ShapeStyle& style, Color tint) {
  if (digest_) return digest_->Add(DrawCall::CachedRoundedRect, rect, radius, style, tint);
  if (rect.width <= 0 || rect.height <= 0) return;
  radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  const float scale = viewport_.scale();
  // Built from sizes in output pixels, without position or tint, so equal shapes in different
  // places share a key while a change of scale gives a new one. The leading 1, against 2 for
  // circles, keeps the two kinds apart.
  const std::uint64_t key =
      CacheKey(1).Add(rect.width * scale).Add(rect.height * scale).Add(radius * scale).Add(style, scale).value();
  const bool outlined = style.outline.a > 0 && style.outlineWidth > 0;
  // True when neither shadow nor outline overlaps the fill. It matters for tints with alpha:
  // fading overlapping layers one by one looks different from fading the finished picture.
  const bool oneLayer = style.shadow.a == 0 && !outlined;
  DrawCached(key, CachedArea(rect, style), tint, oneLayer,
             [&](Renderer& r, Color t) { r.DrawRoundedRect(rect, radius, Tinted(style, t)); });
}

void Renderer::DrawCachedCircle(Vec2 center, float radius, const ShapeStyle& style, Color tint) {
  if (radius <= 0) return;
  const float scale = viewport_.scale();
  const std::uint64_t key = CacheKey(2).Add(radius * scale).Add(style, scale).value();
  const bool outlined = style.outline.a > 0 && style.outlineWidth > 0;
  const bool oneLayer = style.shadow.a == 0 && !outlined;
  // The square around the circle, which CachedArea widens for its shadow and edge fade.
  const Rect bounds{center.x - radius, center.y - radius, 2 * radius, 2 * radius};
  DrawCached(key, CachedArea(bounds, style), tint, oneLayer,
             [&](Renderer& r, Color t) { r.DrawCircle(center, radius, Tinted(style, t)); });
}

// The canvas area a cached shape needs, with its shadow and a margin of two output pixels for the
// edge fade. At scale 1, a box over y 0 to 100 with a shadow offset of -8 and softness 8 reaches
// down to -16, or -18 with the margin, and up to 102.
Rect Renderer::CachedArea(const Rect& bounds, const ShapeStyle& style) const {
  const float scale = viewport_.scale();
  float x0 = bounds.x, y0 = bounds.y, x1 = bounds.xMax(), y1 = bounds.yMax();
  if (style.shadow.a > 0) {
    // The same lower limit of one feather as DrawShape uses for the shadow's fade, here in canvas
    // pixels.
    const float soft = std::max(kFeather / scale, style.shadowSoftness);
    x0 = std::min(x0, bounds.x + style.shadowOffset.x - soft);
    y0 = std::min(y0, bounds.y + style.shadowOffset.y - soft);
    x1 = std::max(x1, bounds.xMax() + style.shadowOffset.x + soft);
    y1 = std::max(y1, bounds.yMax() + style.shadowOffset.y + soft);
  }
  const float margin = 2 / scale;
  return {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
}

void Renderer::DrawCircle(Vec2 center, float radius, const ShapeStyle& style) {
  if (digest_) return digest_->Add(DrawCall::Circle, center, radius, style);
  if (radius <= 0) return;
  contour_.clear();
  // Even a tiny circle keeps eight sides.
  const int segments = std::max(8, 4 * geometry::QuarterSegments(radius * viewport_.scale()));
  geometry::Arc(center, radius, 0, 360, segments, contour_);
  contour_.pop_back();  // the closing point repeats the first
  DrawShape(contour_, style);
}

void Renderer::DrawPolygon(std::span<const Vec2> points, const ShapeStyle& style) {
  if (digest_) return digest_->Add(DrawCall::Polygon, points, style);
  if (points.size() < 3) return;
  // Copied because DrawShape and the methods it calls work on the renderer's own buffers.
  contour_.assign(points.begin(), points.end());
  DrawShape(contour_, style);
}

// Collects shadow, fill and outline in one triangle list, in that order, so that later layers land
// on top and the shape takes a single draw call. The contour must have points; callers pass at
// least three.
void Renderer::DrawShape(std::span<const Vec2> canvasContour, const ShapeStyle& style) {
  const float scale = viewport_.scale();
  // Output-space copies; the caller's contour lives in contour_, so work in ringD_.
  auto toOutput = [&](Vec2 offset) {
    ringD_.clear();
    for (Vec2 p : canvasContour) ringD_.push_back(ToOutput(p + offset));
  };
  vertices_.clear();
  indices_.clear();
  if (style.shadow.a > 0) {
    toOutput(style.shadowOffset);
    // Softness is in canvas pixels and scales with the view, but the fade stays at least a pixel
    // wide so that a hard shadow is still anti-aliased.
    const float soft = std::max(kFeather, style.shadowSoftness * scale);
    AddFeatheredFill(ringD_, Paint::Solid(style.shadow), 0, soft);
  }
  toOutput({});
  // In output pixels y grows downwards, so the top is the smallest y. The bounds are those of the
  // shape alone, without its shadow.
  float top = ringD_[0].y, bottom = top, left = ringD_[0].x, right = left;
  for (Vec2 p : ringD_) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  Paint paint{style.fill, style.gradient == GradientDirection::None ? style.fill : style.fillTo, style.gradient};
  if (style.gradient == GradientDirection::Vertical) {
    paint.start = top;
    // At least one pixel, because Paint::At divides by it.
    paint.length = std::max(bottom - top, 1.0f);
  } else if (style.gradient == GradientDirection::Horizontal) {
    paint.start = left;
    paint.length = std::max(right - left, 1.0f);
  }
  const float outline = style.outline.a > 0 ? style.outlineWidth * scale : 0;
  // Under an outline the fill stops half a pixel short of the outline's inner edge, so its colour
  // does not shine through at the outer rim. With an outline of 4 the inset is 3.5, and the fill
  // fades out between 4 and 3 pixels inside the edge.
  if (style.fill.a > 0 || style.fillTo.a > 0)
    AddFeatheredFill(ringD_, paint, outline > 0 ? std::max(outline - 0.5f, 0.0f) : 0, kFeather);
  if (outline > 0) AddInsideStroke(ringD_, outline, style.outline);
  FlushGeometry();
}

// Builds a solid inner ring, an outer ring at zero alpha, and a fan from the centroid that fills
// the middle. With inset 0 and feather 1 the fade runs from half a pixel inside the contour to
// half a pixel outside. The whole contour must be visible from the centroid, as it is in convex
// shapes, for the fan to fill it properly.
void Renderer::AddFeatheredFill(std::span<const Vec2> contour, const Paint& paint, float inset, float feather) {
  const std::size_t n = contour.size();
  Vec2 centroid{};
  for (Vec2 p : contour) centroid = centroid + p;
  centroid = centroid / static_cast<float>(n);
  // Keep the inner ring from turning inside out on small shapes.
  float room = 1e9f;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = contour[i], b = contour[(i + 1) % n];
    const Vec2 d = (b - a).Normalized();
    // The distance from the centroid to the edge's line; the smallest of them is how far the inner
    // ring can move in.
    room = std::min(room, std::abs((centroid.x - a.x) * d.y - (centroid.y - a.y) * d.x));
  }
  // Stops just short of the centroid, so shapes narrower than the fade still get a tiny solid core
  // instead of crossed triangles.
  const float inner = std::min(inset + feather * 0.5f, room * 0.95f);
  geometry::Offset(contour, -inner, ringA_);
  geometry::Offset(contour, -inset + feather * 0.5f, ringB_);

  // Indices count from here, because the shadow's vertices may already be in the list.
  const int base = static_cast<int>(vertices_.size());
  const Color c = paint.At(centroid);
  vertices_.push_back({ToPoint(centroid), {c.r, c.g, c.b, c.a}, {0, 0}});
  const int ring = static_cast<int>(vertices_.size());
  AddStrip(ringA_, paint, 1, ringB_, paint, 0, true);
  for (int i = 0; i < static_cast<int>(n); ++i) {
    const int next = (i + 1) % static_cast<int>(n);
    // AddStrip alternates the two rings, so point i of the inner ring is at ring + 2 * i.
    indices_.insert(indices_.end(), {base, ring + 2 * i, ring + 2 * next});
  }
}

// Lays three bands inwards from the contour: fade in, solid, fade out. For width 4 the stroke is
// clear half a pixel outside the edge, solid from 0.5 to 3.5 inside and clear again at 4.5.
void Renderer::AddInsideStroke(std::span<const Vec2> contour, float width, Color color) {
  const Paint paint = Paint::Solid(color);
  const float half = kFeather * 0.5f;
  // For widths under a pixel the solid band shrinks to nothing instead of turning inside out,
  // leaving the two fades back to back.
  const float solidInner = std::max(width - half, half);
  geometry::Offset(contour, half, ringA_);
  geometry::Offset(contour, -half, ringB_);
  AddStrip(ringA_, paint, 0, ringB_, paint, 1, true);
  geometry::Offset(contour, -solidInner, ringC_);
  AddStrip(ringB_, paint, 1, ringC_, paint, 1, true);
  // ringA_ can be reused here, as AddStrip has already copied its points into the vertex list.
  geometry::Offset(contour, -(solidInner + kFeather), ringA_);
  AddStrip(ringC_, paint, 1, ringA_, paint, 0, true);
}

// Two rings of equal length joined by triangles; each vertex takes the paint
// at its point, its alpha scaled by alphaA or alphaB.
void Renderer::AddStrip(std::span<const Vec2> a, const Paint& pa, float alphaA, std::span<const Vec2> b,
                        const Paint& pb, float alphaB, bool closed) {
  // The strip is appended to what the buffers hold, so several strips can go out in one flush.
  const int base = static_cast<int>(vertices_.size());
  const int n = static_cast<int>(a.size());
  for (int i = 0; i < n; ++i) {
    const Color ca = pa.At(a[i]), cb = pb.At(b[i]);
    vertices_.push_back({ToPoint(a[i]), {ca.r, ca.g, ca.b, Channel(ca.a * alphaA)}, {0, 0}});
    vertices_.push_back({ToPoint(b[i]), {cb.r, cb.g, cb.b, Channel(cb.a * alphaB)}, {0, 0}});
  }
  // A closed strip has one more segment, joining the last pair of points to the first.
  const int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const int j = (i + 1) % n;
    // Vertices alternate between the rings: a even and b odd, counted from the base. The two
    // triangles of a segment share the diagonal from b0 to a1.
    const int a0 = base + 2 * i, b0 = a0 + 1, a1 = base + 2 * j, b1 = a1 + 1;
    indices_.insert(indices_.end(), {a0, b0, a1, a1, b0, b1});
  }
}

void Renderer::DrawRing(Vec2 center, float outerRadius, float innerRadius, Color color, float amount,
                        float startDegrees, bool clockwise) {
  if (digest_)
    return digest_->Add(DrawCall::Ring, center, outerRadius, innerRadius, color, amount, startDegrees, clockwise);
  amount = Clamp01(amount);
  if (amount <= 0 || outerRadius <= 0 || color.a == 0) return;
  // An inner radius of 0 makes a full disc or pie, which has no inner edge to fade.
  innerRadius = std::clamp(innerRadius, 0.0f, outerRadius);
  const float scale = viewport_.scale();
  const float half = kFeather * 0.5f / scale;  // in canvas pixels
  // The number of segments shrinks with the part of the circle shown, but stays at least 2.
  const int segments =
      std::max(2, static_cast<int>(std::ceil(4 * geometry::QuarterSegments(outerRadius * scale) * amount)));
  // Canvas y is up, so counter-clockwise is a positive sweep.
  const float direction = clockwise ? -1.0f : 1.0f;
  float start = startDegrees, sweep = 360.0f * amount * direction;
  const bool partial = amount < 1;
  if (partial) {  // the ends fade over a pixel centred on them, like every other edge
    // Half a pixel as an angle: at radius 50 and scale 1 it is about 0.57 degrees. Taking at most
    // a quarter of the sweep from each end leaves half of it even for a sliver.
    const float inset = std::min(half / outerRadius * kRad2Deg, std::abs(sweep) * 0.25f);
    start += inset * direction;
    sweep -= 2 * inset * direction;
  }
  // The arcs share start, sweep and segment count, so they have equally many points, as AddStrip
  // requires.
  auto arc = [&](float radius, std::vector<Vec2>& out) {
    out.clear();
    geometry::Arc(center, std::max(radius, 0.0f), start, sweep, segments, out);
    for (Vec2& p : out) p = ToOutput(p);
  };
  vertices_.clear();
  indices_.clear();
  const Paint paint = Paint::Solid(color);
  arc(outerRadius + half, ringA_);
  arc(outerRadius - half, ringB_);
  AddStrip(ringA_, paint, 0, ringB_, paint, 1, false);
  // Without a hole this ring collapses to the centre, and the solid band becomes a pie slice.
  arc(innerRadius > 0 ? innerRadius + half : 0, ringC_);
  AddStrip(ringB_, paint, 1, ringC_, paint, 1, false);
  if (innerRadius > 0) {
    arc(innerRadius - half, ringA_);
    AddStrip(ringC_, paint, 1, ringA_, paint, 0, false);
  }
  if (partial) {
    // The fade leads away from the filled part: against the sweep at its start, with it at its
    // end.
    AddRingEnd(center, outerRadius, innerRadius, start, -direction, color);
    AddRingEnd(center, outerRadius, innerRadius, start + sweep, direction, color);
  }
  FlushGeometry();
}

// The soft edge across one end of a partial ring: from the end line, a pixel on
// along the ring's way (`away` +1 counter-clockwise, -1 clockwise) to clear.
void Renderer::AddRingEnd(Vec2 center, float outerRadius, float innerRadius, float degrees, float away, Color color) {
  const float half = kFeather * 0.5f / viewport_.scale();
  const Vec2 radial{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
  // At right angles to the radius and one output pixel long, expressed in canvas pixels.
  const Vec2 along = Vec2{-radial.y, radial.x} * (away * 2 * half);
  struct Point {
    float radius, alpha;
  };
  // The same radii and alphas as the rings in DrawRing, so the end fade joins the arcs without a
  // seam. The last entry is only used when there is a hole.
  const Point ring[] = {{outerRadius + half, 0},
                        {outerRadius - half, 1},
                        {innerRadius > 0 ? innerRadius + half : 0, 1},
                        {innerRadius - half, 0}};
  const int count = innerRadius > 0 ? 4 : 3;
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < count; ++i) {
    const Vec2 p = center + radial * std::max(ring[i].radius, 0.0f);
    vertices_.push_back({ToPoint(ToOutput(p)), {color.r, color.g, color.b, Channel(color.a * ring[i].alpha)}, {0, 0}});
    // The far side has zero alpha throughout, which gives the fade across the end.
    vertices_.push_back({ToPoint(ToOutput(p + along)), {color.r, color.g, color.b, 0}, {0, 0}});
  }
  for (int i = 0; i + 1 < count; ++i) {
    const int p0 = base + 2 * i, q0 = p0 + 1, p1 = p0 + 2, q1 = p0 + 3;
    indices_.insert(indices_.end(), {p0, q0, p1, p1, q0, q1});
  }
}

void Renderer::DrawPolyline(std::span<const Vec2> points, float width, std::span<const Color> colors) {
  if (digest_) return digest_->Add(DrawCall::Polyline, points, width, colors);
  const std::size_t n = points.size();
  if (n < 2 || colors.empty() || width <= 0) return;
  const float half = width * viewport_.scale() * 0.5f;
  // Half the width that gets full colour; the fade then spans one pixel, centred on the line's
  // true edge.
  const float solid = std::max(half - kFeather * 0.5f, 0.0f);
  // A line half a pixel wide gets fade 0.5 and a solid width of 0, so it shows as a one-pixel-wide
  // fade on either side at half strength.
  const float fade = std::min(1.0f, half * 2);  // lines thinner than a pixel fade instead of vanishing
  vertices_.clear();
  indices_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 p = ToOutput(points[i]);
    // At the first and last points the missing neighbour is the point itself, so the direction is
    // that of the single segment there.
    const Vec2 prev = ToOutput(points[i > 0 ? i - 1 : i]), next = ToOutput(points[i + 1 < n ? i + 1 : i]);
    Vec2 d = (next - prev).Normalized();
    float cosHalf = 1;
    if (i > 0 && i + 1 < n) {
      // The mitre follows the bisector of the two directions, whatever the segments' lengths,
      // limited so sharp turns do not spike.
      const Vec2 d1 = (p - prev).Normalized(), d2 = (next - p).Normalized();
      // Where the line doubles back, the two directions nearly cancel and give no usable bisector,
      // so the direction from the previous point to the next is kept.
      if (const Vec2 bisector = d1 + d2; bisector.Length() > 1e-3f) d = bisector.Normalized();
      // Dividing by this cosine keeps the line's width through a bend: a right-angle turn has
      // 0.707 and a joint about 1.41 times as long. The floor of 0.5 limits the joint to twice the
      // length.
      cosHalf = std::max(std::abs(Vec2::Dot(d, d1)), 0.5f);
    }
    const Vec2 normal = Vec2{-d.y, d.x} / cosHalf;
    // Colours are used point by point only when there are as many as points; otherwise the first
    // colours the whole line.
    const Color c = colors.size() == n ? colors[i] : colors[0];
    const SDL_Color full{c.r, c.g, c.b, Channel(c.a * fade)}, clear{c.r, c.g, c.b, 0};
    const float edge = solid + kFeather;
    // Four vertices across the line at each point: clear, solid, solid, clear.
    vertices_.push_back({ToPoint(p + normal * edge), clear, {0, 0}});
    vertices_.push_back({ToPoint(p + normal * solid), full, {0, 0}});
    vertices_.push_back({ToPoint(p - normal * solid), full, {0, 0}});
    vertices_.push_back({ToPoint(p - normal * edge), clear, {0, 0}});
  }
  for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
    const int a = 4 * i, b = a + 4;
    // Three bands per segment, fade, solid and fade, between four vertices and the next four; each
    // band is two triangles.
    for (int k = 0; k < 3; ++k) indices_.insert(indices_.end(), {a + k, a + k + 1, b + k, b + k, a + k + 1, b + k + 1});
  }
  FlushGeometry();
}

void Renderer::FlushGeometry(SDL_Texture* texture) {
  // With no triangles it returns without clearing the vertices, so shape builders clear both
  // buffers before they start.
  if (indices_.empty()) return;
  SDL_RenderGeometry(sdl_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++stats_.drawCalls;
  if (record_) {
    // Geometry is recorded as the box around its vertices, without a texture.
    float x0 = vertices_[0].position.x, y0 = vertices_[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : vertices_) {
      x0 = std::min(x0, v.position.x);
      y0 = std::min(y0, v.position.y);
      x1 = std::max(x1, v.position.x);
      y1 = std::max(y1, v.position.y);
    }
    record_->push_back({nullptr, x0, y0, x1 - x0, y1 - y0});
  }
  // Emptied for the next shape; the vectors keep their memory.
  vertices_.clear();
  indices_.clear();
}

// ---------------------------------------------------------------- clipping

void Renderer::PushClip(const Rect& rect) {
  // Does not return after adding to the digest, unlike the draw methods: the clip stack has to
  // follow its pushes and pops in either kind of pass.
  if (digest_) digest_->Add(DrawCall::PushClip, rect);
  // Cut by the clip in force, so a nested clip can only make the area smaller.
  clips_.push_back(Rect::Intersect(CurrentClip(), rect));
  ApplyClip();
}

void Renderer::PopClip() {
  if (digest_) digest_->Add(DrawCall::PopClip);
  // An unmatched pop is logged and leaves the clip as it was.
  if (clips_.empty()) {
    Log::Once(LogLevel::Warning, "Renderer: PopClip without a matching PushClip");
    return;
  }
  clips_.pop_back();
  ApplyClip();
}

void Renderer::SetVisibleArea(const Rect& area) {
  if (digest_) digest_->Add(DrawCall::VisibleArea, area);
  // Held apart from the clip stack, so DrawTexture and StretchKeepsLook can still work with the
  // clip alone.
  visible_ = area;
  ApplyClip();
}

void Renderer::ClearVisibleArea() {
  if (digest_) digest_->Add(DrawCall::AllVisible);
  visible_.reset();
  ApplyClip();
}

void Renderer::ApplyClip() {
  // Brings SDL's clip in line with the stack, the visible area and the viewport. It must run after
  // a change to any of them.
  const SDL_Rect r = ClipPixels(visible_ ? Rect::Intersect(CurrentClip(), *visible_) : CurrentClip());
  SDL_RenderSetClipRect(sdl_, &r);
}

SDL_Rect Renderer::ClipPixels(const Rect& clip) const {
  // Canvas y points up, so the top-left output pixel comes from yMax.
  const Vec2 topLeft = ToOutput({clip.x, clip.yMax()});
  const Vec2 bottomRight = ToOutput({clip.xMax(), clip.y});
  // Rounds outwards so that partly covered pixels are kept. The 0.001 absorbs float error: an edge
  // at 20.0005 ends at 20 and does not take in one more column.
  const int x0 = static_cast<int>(std::floor(topLeft.x + 0.001f)),
            y0 = static_cast<int>(std::floor(topLeft.y + 0.001f));
  const int x1 = static_cast<int>(std::ceil(bottomRight.x - 0.001f)),
            y1 = static_cast<int>(std::ceil(bottomRight.y - 0.001f));
  // An empty limit must still clip everything, so it becomes a single pixel off the output.
  return (x1 > x0 && y1 > y0) ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
}

bool Renderer::ClipKeepsCanvas(const Rect& clip) const {
  // Compares whole pixels, so a clip that misses the canvas's edge by a rounding error still
  // counts as cutting nothing off.
  const SDL_Rect canvas = ClipPixels(baseClip_), kept = ClipPixels(clip);
  return kept.x <= canvas.x && kept.y <= canvas.y && kept.x + kept.w >= canvas.x + canvas.w &&
         kept.y + kept.h >= canvas.y + canvas.h;
}

bool Renderer::CoversCanvas(const Rect& rect, float radius) const {
  const SDL_Rect canvas = ClipPixels(baseClip_);
  const Vec2 topLeft = ToOutput({rect.x, rect.yMax()});
  const Vec2 bottomRight = ToOutput({rect.xMax(), rect.y});
  // Solid a whole edge fade inside its outline (a pixel centred on the fade's inner end may
  // still blend), the corners left out whole. Pixels are sampled at their centres.
  const float inset = radius * viewport_.scale() + kFeather - 0.5f;
  constexpr float kSlack = 0.01f;
  // With radius 0 the inset is 0.5, so the rectangle must reach about half a pixel past the canvas
  // on each side; one that ends exactly on the edge leaves a blended rim and does not count.
  return topLeft.x + inset <= static_cast<float>(canvas.x) + kSlack &&
         topLeft.y + inset <= static_cast<float>(canvas.y) + kSlack &&
         bottomRight.x - inset >= static_cast<float>(canvas.x + canvas.w) - kSlack &&
         bottomRight.y - inset >= static_cast<float>(canvas.y + canvas.h) - kSlack;
}

// ---------------------------------------------------------------- text

void Renderer::DrawText(const FontStyle& style, std::string_view utf8, Vec2 bottomLeft, Color color, float opacity) {
  if (digest_) return digest_->Add(DrawCall::Text, style, utf8, bottomLeft, color, opacity);
  const TextRun* run = text_.Run(style, utf8);
  // Without a run there is nothing to draw, so the call ends quietly.
  if (!run) return;
  SpriteDraw draw;
  draw.position = bottomLeft;
  // The run's own size is used, so the text is drawn at its natural size from its bottom-left
  // corner.
  draw.size = run->size;
  draw.pivot = {0, 0};
  draw.tint = color;
  draw.opacity = opacity;
  DrawTexture(run->texture, draw);
}

void Renderer::DrawText(const FontStyle& style, std::string_view utf8, const SpriteDraw& place, Color color) {
  if (digest_) return digest_->Add(DrawCall::PlacedText, style, utf8, place, color);
  const TextRun* run = text_.Run(style, utf8);
  if (!run) return;
  // Size, pivot and rotation all come from `place`, including the size: the run's own is not
  // filled in here, so the caller has to set it.
  SpriteDraw draw = place;
  draw.tint = Multiply(place.tint, color);
  DrawTexture(run->texture, draw);
}

// ---------------------------------------------------------------- textures

SDL_Texture* Renderer::CreateTexture(SDL_Surface* surface) {
  // SDL copies the pixels, so the caller still owns the surface and frees it.
  SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl_, surface);
  if (!texture) {
    Log::Error("Renderer: texture could not be created: {0}", SDL_GetError());
    return nullptr;
  }
  ++stats_.texturesCreated;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Pictures are usually drawn a little smaller than their size step, so they are smoothed; the
  // placeholder switches this off afterwards.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* Renderer::CreateTargetTexture(int width, int height) {
  // A target texture starts with undefined contents, so it has to be cleared before something is
  // drawn into it.
  SDL_Texture* texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    Log::Error("Renderer: target texture could not be created: {0}", SDL_GetError());
    return nullptr;
  }
  ++stats_.texturesCreated;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* Renderer::PaintNewPicture(int width, int height, void* context,
                                       void (*paint)(void* context, SDL_Renderer* sdl)) {
  SDL_Texture* texture = CreateTargetTexture(width, height);
  if (!texture) return nullptr;
  // Remembered so that a picture can be made while another texture is being drawn into.
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  SDL_SetRenderTarget(sdl_, texture);
  // The frame's clip must not cut the new picture.
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
  // Clears to transparent, so parts that `paint` leaves alone stay see-through.
  SDL_RenderClear(sdl_);
  paint(context, sdl_);
  SDL_SetRenderTarget(sdl_, previous);
  // Applied again, so drawing after this call is limited as it was before.
  ApplyClip();
  return texture;
}

void Renderer::BeginTextureTarget(SDL_Texture* target, const Rect& area) {
  int w = 0, h = 0;
  SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  // Has to come before MapArea, because it saves the viewport that EndTextureTarget restores.
  EnterTextureTarget(target, area);
  viewport_.MapArea(area, w, h);
}

void Renderer::BeginTextureTarget(SDL_Texture* target, int x, int y) {
  int w = 0, h = 0;
  SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  // Output y grows downwards, so the target's bottom edge is at y + h. The area is worked out with
  // the current viewport, before it is moved.
  const Vec2 bottomLeft = viewport_.OutputToCanvas({static_cast<float>(x), static_cast<float>(y + h)});
  const float scale = viewport_.scale();
  EnterTextureTarget(target,
                     {bottomLeft.x, bottomLeft.y, static_cast<float>(w) / scale, static_cast<float>(h) / scale});
  // Moves the origin and keeps the scale, so what is drawn has the size it would have at (x, y) on
  // the output.
  viewport_.MoveOrigin(x, y, w, h);
}

void Renderer::EnterTextureTarget(SDL_Texture* target, const Rect& area) {
  // There is room for one saved state, so a target must be ended before the next one begins.
  outputViewport_ = viewport_;
  savedClips_ = clips_;
  savedBaseClip_ = baseClip_;
  savedVisible_ = visible_;
  // The visible area belongs to the frame on the output and would cut the texture's content in the
  // wrong place.
  visible_.reset();
  clips_.clear();
  baseClip_ = area;
  inTextureTarget_ = true;
  SDL_SetRenderTarget(sdl_, target);
  SDL_RenderSetClipRect(sdl_, nullptr);
}

void Renderer::EndTextureTarget() {
  // Without a matching begin there is no saved state, so restoring would overwrite the current
  // viewport and clips.
  if (!inTextureTarget_) return;
  SDL_SetRenderTarget(sdl_, nullptr);
  viewport_ = outputViewport_;
  clips_ = savedClips_;
  baseClip_ = savedBaseClip_;
  visible_ = savedVisible_;
  inTextureTarget_ = false;
  // Comes last, because it reads the viewport, clips and visible area restored above.
  ApplyClip();
}

}  // namespace engine
