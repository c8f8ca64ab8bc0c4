/*
 * Turns sprite names and resource paths into small ids, and ids into SDL textures of the size a
 * draw needs. A lookup tries its table of earlier answers, then the sprite map or the resource
 * files, and Add appends a Picture whose index becomes the id, so entries must not be removed or
 * reordered. Files are read when a picture is added, while SVGs and shapes get a texture per size
 * step on first use. Failures end at the placeholder in slot 0. The cache owns its textures and
 * must be destroyed while their SDL renderer still exists.
 */
#include "engine/render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeSprites.h"

namespace engine {
namespace {

constexpr const char* kMapPath = "Sprites/sprites.json";

// Whether no texel of the surface lets anything through.
bool IsOpaque(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  // With no alpha mask the surface is opaque unless it has a palette: palette entries can carry
  // alpha of their own, so such a surface counts as see-through.
  if (format->Amask == 0) return format->palette == nullptr;
  // Formats that are awkward to scan answer false. That costs a blended draw, whereas a wrong true
  // would draw see-through texels as solid.
  if (format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
  for (int y = 0; y < surface->h; ++y) {
    // Rows are stepped by the pitch in bytes, since a row may be padded beyond its width.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & format->Amask) != format->Amask) return false;
  }
  return true;
}

bool IsSvg(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  // Going through unsigned char matters: tolower is undefined for negative char values. "ICON.SVG"
  // and "icon.svg" are both recognised.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return ext == ".svg";
}

}  // namespace

std::size_t PictureCache::StepFor(float pixels) {
  // The steps ascend, so the first one that is large enough is the smallest that needs no
  // enlarging: 100 pixels gives index 6, the 128 step.
  for (std::size_t i = 0; i < kSizeSteps.size(); ++i)
    if (static_cast<float>(kSizeSteps[i]) >= pixels) return i;
  // Above 2048 pixels the largest step is used and the draw enlarges it.
  return kSizeSteps.size() - 1;
}

PictureCache::PictureCache(Renderer& renderer) : renderer_(renderer) {
  // Must be the first entry, because a default SpriteId means index 0. It is marked missing so
  // that Unflipped goes on to the code that paints the checker, which happens at the first draw
  // that needs it.
  Picture placeholder;
  placeholder.label = "placeholder";
  placeholder.missing = true;
  pictures_.push_back(std::move(placeholder));
}

PictureCache::~PictureCache() {
  for (Picture& p : pictures_) {
    if (p.fixed) SDL_DestroyTexture(p.fixed);
    for (SDL_Texture* t : p.steps)
      if (t) SDL_DestroyTexture(t);
    for (const auto& mirrored : p.mirrors)
      for (SDL_Texture* t : mirrored)
        if (t) SDL_DestroyTexture(t);
  }
}

void PictureCache::LoadMap() {
  // Set before reading, so that a missing map is not looked for again on each call of map().
  mapLoaded_ = true;
  auto text = RenderResources().LoadText(kMapPath);
  if (!text) {
    Log::Error("Sprite map {0} is missing; every sprite shows the placeholder", kMapPath);
    map_ = {};
    return;
  }
  map_ = SpriteMap::Parse(*text);
}

void PictureCache::SetMap(SpriteMap map) {
  map_ = std::move(map);
  mapLoaded_ = true;
  // Names must be looked up again in the new map. Ids handed out earlier stay valid, because
  // pictures_ keeps its entries.
  byName_.clear();
}

const SpriteMap& PictureCache::map() {
  if (!mapLoaded_) LoadMap();
  return map_;
}

SpriteId PictureCache::FindSprite(std::string_view name) {
  if (auto it = byName_.find(name); it != byName_.end()) return it->second;
  const SpriteSource* source = map().FindSprite(name);
  SpriteId id;
  if (source)
    id = Add(fmt::format("sprite \"{0}\"", name), *source);
  else
    Log::Once(LogLevel::Warning, fmt::format("Sprite \"{0}\" is not in {1}; showing the placeholder", name, kMapPath));
  // A name that was not found is stored too, with the placeholder's id, so asking for it each
  // frame stays a table lookup.
  byName_.emplace(std::string(name), id);
  return id;
}

SpriteId PictureCache::FindPicture(std::string_view path) {
  if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
  SpriteId id;
  // A file that exists at the path wins over an entry the map has for the same path.
  if (RenderResources().Exists(path)) {
    SpriteSource source;
    source.file = std::string(path);
    id = Add(fmt::format("picture \"{0}\"", path), source);
  } else if (const SpriteSource* stand = map().FindPicture(path)) {
    SpriteSource source = *stand;
    // An entry that describes a shape has no file and keeps the empty name.
    if (!source.file.empty()) source.file = "Sprites/" + source.file;
    id = Add(fmt::format("picture \"{0}\"", path), source);
  } else {
    Log::Once(LogLevel::Warning, fmt::format("Picture \"{0}\" not found; showing the placeholder", path));
  }
  byPath_.emplace(std::string(path), id);
  return id;
}

// Appends an entry even when loading fails. Such a picture has an index of its own, so
// SpriteId::IsPlaceholder is false for it while PictureCache::IsPlaceholder, which reads the
// missing flag, is true.
SpriteId PictureCache::Add(std::string label, const SpriteSource& source) {
  Picture picture;
  picture.label = std::move(label);
  picture.source = source;
  // An aspect of zero or less in the source means none was given; 1 stands in until LoadFile has
  // measured the picture.
  picture.aspect = source.aspect > 0 ? source.aspect : 1;
  if (source.IsShape()) {
    if (!shapes::IsKnown(source.shape))
      MarkMissing(picture, fmt::format("uses an unknown shape \"{0}\"", source.shape));
  } else {
    LoadFile(picture);
  }
  pictures_.push_back(std::move(picture));
  return SpriteId{static_cast<std::uint32_t>(pictures_.size() - 1)};
}

void PictureCache::LoadFile(Picture& picture) {
  // Map entries name files under Sprites/; pictures by path are already full resource paths.
  const std::string path =
      picture.source.file.rfind("Sprites/", 0) == 0 ? picture.source.file : "Sprites/" + picture.source.file;
  const auto file = RenderResources().Resolve(path);
  auto bytes = file ? RenderResources().LoadBytes(path) : std::nullopt;
  if (!bytes || bytes->empty()) return MarkMissing(picture, fmt::format("has no file at {0}", path));

  // SDL reads straight from `bytes` without copying, so the stream has to be closed before the
  // bytes are moved or freed.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  // An SVG is decoded here as well, at its natural size, to find out whether it can be read and
  // what shape it has.
  SDL_Surface* natural = IsSvg(*file) ? IMG_LoadSVG_RW(rw) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!natural) return MarkMissing(picture, fmt::format("could not be read from {0} ({1})", path, IMG_GetError()));
  // The measured shape counts only when the source gives none: 200 x 100 becomes 2. The height
  // test avoids a division by zero.
  if (picture.source.aspect <= 0 && natural->h > 0)
    picture.aspect = static_cast<float>(natural->w) / static_cast<float>(natural->h);
  // For an SVG the bytes are kept and this first raster is dropped; other formats become their
  // single texture now.
  if (IsSvg(*file))
    picture.svg = std::move(*bytes);
  else
    picture.fixed = MakeTexture(natural);
  SDL_FreeSurface(natural);
}

// The flag is not cleared again, so a broken picture goes straight to the placeholder instead of
// being rasterised anew on each draw.
void PictureCache::MarkMissing(Picture& picture, std::string_view what) {
  picture.missing = true;
  Log::Once(LogLevel::Warning, fmt::format("The {0} {1}; showing the placeholder", picture.label, what));
}

float PictureCache::Aspect(SpriteId sprite) const {
  return sprite.index < pictures_.size() ? pictures_[sprite.index].aspect : 1;
}

Color PictureCache::MapTint(SpriteId sprite) const {
  // The placeholder keeps its own colours: a missing picture's tint from the map is not applied to
  // the checker.
  if (sprite.index >= pictures_.size() || pictures_[sprite.index].missing) return Color::White();
  return pictures_[sprite.index].source.tint;
}

bool PictureCache::IsPlaceholder(SpriteId sprite) const {
  return sprite.index >= pictures_.size() || pictures_[sprite.index].missing;
}

SDL_Texture* PictureCache::Texture(SpriteId sprite, float outputPixels, int flip) {
  Picture* owner = nullptr;
  std::size_t slot = 0;
  SDL_Texture* texture = Unflipped(sprite, outputPixels, owner, slot);
  if (!texture || flip == 0) return texture;
  // Flips 1, 2 and 3 pick rows 0, 1 and 2. It is a reference, so the copy made below is stored in
  // the cache.
  SDL_Texture*& mirrored = owner->mirrors[static_cast<std::size_t>(std::clamp(flip, 1, 3) - 1)][slot];
  if (!mirrored) mirrored = renderer_.MirroredCopy(texture, flip);
  // If no mirrored copy could be made, the unmirrored picture is shown and the next draw tries
  // again.
  return mirrored ? mirrored : texture;
}

SDL_Texture* PictureCache::Unflipped(SpriteId sprite, float outputPixels, Picture*& owner, std::size_t& slot) {
  // An index out of range falls back to the placeholder. The reference points into pictures_, so
  // it holds only until another picture is added.
  Picture& picture = pictures_[sprite.index < pictures_.size() ? sprite.index : 0];
  owner = &picture;
  slot = kSizeSteps.size();  // the fixed picture's
  if (!picture.missing) {
    if (picture.fixed) return picture.fixed;
    const std::size_t step = StepFor(outputPixels);
    // Rasterise may return null, with or without marking the picture missing; either way this draw
    // continues to the placeholder below.
    if (!picture.steps[step]) picture.steps[step] = Rasterise(picture, step);
    if (picture.steps[step]) {
      slot = step;
      return picture.steps[step];
    }
  }
  Picture& placeholder = pictures_[0];
  // The owner changes along with the texture, or mirrored checkers would be stored as copies of
  // the picture that failed.
  owner = &placeholder;
  slot = kSizeSteps.size();
  if (!placeholder.fixed) {
    // A 4 x 4 magenta and black checker, scaled without smoothing so it stays crisp.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = ((x + y) % 2) ? 0xFF000000u : 0xFFFF00FFu;
    placeholder.fixed = MakeTexture(s);
    SDL_FreeSurface(s);
    if (placeholder.fixed) SDL_SetTextureScaleMode(placeholder.fixed, SDL_ScaleModeNearest);
  }
  return placeholder.fixed;
}

SDL_Texture* PictureCache::Rasterise(Picture& picture, std::size_t step) {
  const int longest = kSizeSteps[step];
  const float aspect = picture.aspect;
  // The longer side gets the step's size: aspect 2 at step 128 gives 128 x 64. The minimum of 1
  // keeps very thin pictures from rounding to nothing.
  const int width = aspect >= 1 ? longest : std::max(1, static_cast<int>(std::lround(longest * aspect)));
  const int height = aspect >= 1 ? std::max(1, static_cast<int>(std::lround(longest / aspect))) : longest;
  if (picture.source.IsShape()) return RasteriseShape(picture, width, height);

  SDL_RWops* rw = SDL_RWFromConstMem(picture.svg.data(), static_cast<int>(picture.svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  if (!surface) {
    MarkMissing(picture, fmt::format("could not be rasterised ({0})", IMG_GetError()));
    return nullptr;
  }
  SDL_Texture* texture = MakeTexture(surface);
  SDL_FreeSurface(surface);
  return texture;
}

SDL_Texture* PictureCache::RasteriseShape(const Picture& picture, int width, int height) {
  SDL_Texture* texture = renderer_.CreateTargetTexture(width, height);
  if (!texture) return nullptr;
  SDL_Renderer* sdl = renderer_.sdl();
  // The area has the texture's own size in pixels, so the shape is drawn to fill it.
  // EndTextureTarget must follow, as it restores the viewport and clips.
  renderer_.BeginTextureTarget(texture, Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
  // Cleared to the outer colour at zero alpha, so the soft edges blend towards
  // that colour instead of towards black.
  const Color edge = picture.source.colors.empty() ? Color::White() : picture.source.colors.back();
  SDL_SetRenderDrawColor(sdl, edge.r, edge.g, edge.b, 0);
  SDL_RenderClear(sdl);
  shapes::Draw(renderer_, picture.source, Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
  renderer_.EndTextureTarget();
  return texture;
}

// Opacity is read from the surface while it still exists, since callers free it afterwards. The
// mark lets Renderer::DrawTexture copy without blending.
SDL_Texture* PictureCache::MakeTexture(SDL_Surface* surface) {
  SDL_Texture* texture = renderer_.CreateTexture(surface);
  if (texture && IsOpaque(surface)) Renderer::MarkOpaque(texture);
  return texture;
}

}  // namespace engine
