/*
 * Opens fonts on demand and keeps rendered text as textures. Layout calls, Metrics and Measure,
 * use the font at its canvas size, while Run renders at the output's pixel size and reports its
 * size in canvas pixels. Run stamps each texture with the current frame, and EndFrame advances
 * that count and frees textures left unused. When no font can be had, measuring falls back to
 * estimates and Run gives nullptr.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Fonts tried when the shipped one is missing; all cover Vietnamese.
constexpr const char* kFallbackRegular[] = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
                                            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
constexpr const char* kFallbackBold[] = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                                         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

// Packs bold into bit 0, the outline into bits 1 to 16 and the pixel size from bit 24 up, so the
// fields do not overlap.
std::uint64_t FontKey(const FontStyle& style, int pixelSize) {
  return (static_cast<std::uint64_t>(pixelSize) << 24) | (static_cast<std::uint64_t>(style.outline & 0xFFFF) << 1) |
         (style.bold ? 1u : 0u);
}

}  // namespace

TextCache::TextCache(Renderer& renderer) : renderer_(renderer) {
  ttfReady_ = TTF_Init() == 0;  // counted: each cache holds one reference
  if (!ttfReady_) Log::Error("Text is not drawn: SDL_ttf failed to start ({0})", TTF_GetError());
}

TextCache::~TextCache() {
  // Fonts must be closed before TTF_Quit, and the textures need their SDL renderer to be still
  // alive. A null font is the record of a failed open.
  for (auto& [key, run] : runs_) SDL_DestroyTexture(run.texture);
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

const std::string& TextCache::FontFile(bool bold) {
  // Both files are settled on the first call, so a missing font is logged once and the disk is not
  // searched again.
  if (!filesResolved_) {
    filesResolved_ = true;
    const Resources& resources = RenderResources();
    auto pick = [&](const char* shipped, const auto& fallbacks) -> std::string {
      if (auto file = resources.Resolve(shipped)) return file->string();
      std::error_code ec;
      for (const char* candidate : fallbacks)
        if (std::filesystem::is_regular_file(candidate, ec)) {
          Log::Warning("Font {0} is missing from the resources; using {1}", shipped, candidate);
          return candidate;
        }
      Log::Error("Font {0} is missing and no fallback font was found; text is not drawn", shipped);
      return {};
    };
    regularFile_ = pick(kRegularFont, kFallbackRegular);
    boldFile_ = pick(kBoldFont, kFallbackBold);
  }
  return bold ? boldFile_ : regularFile_;
}

TTF_Font* TextCache::Font(const FontStyle& style, int pixelSize) {
  if (!ttfReady_ || pixelSize <= 0) return nullptr;
  const std::uint64_t key = FontKey(style, pixelSize);
  // May return a stored nullptr from an earlier failure.
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  const std::string& file = FontFile(style.bold);
  if (!file.empty()) {
    font = TTF_OpenFont(file.c_str(), pixelSize);
    // The outline grows with the output size, in whole pixels: 3 at size 40 rendered at 60 gives
    // 4, the fraction being dropped.
    if (!font)
      Log::Once(LogLevel::Error, fmt::format("Font {0} could not be opened: {1}", file, TTF_GetError()));
    else if (style.outline > 0)
      TTF_SetFontOutline(font, style.outline * pixelSize / std::max(style.size, 1));
  }
  fonts_.emplace(key, font);  // a failure is remembered too, so it is not retried every frame
  return font;
}

FontMetrics TextCache::Metrics(const FontStyle& style) {
  TTF_Font* font = Font(style, style.size);
  const float size = static_cast<float>(style.size);
  // Estimates that keep layout working without a font: size 40 gives 48, 38, 10 and 48.
  if (!font) return {size * 1.2f, size * 0.95f, size * 0.25f, size * 1.2f};
  return {static_cast<float>(TTF_FontHeight(font)), static_cast<float>(TTF_FontAscent(font)),
          static_cast<float>(-TTF_FontDescent(font)), static_cast<float>(TTF_FontLineSkip(font))};
}

Vec2 TextCache::Measure(const FontStyle& style, std::string_view utf8) {
  TTF_Font* font = Font(style, style.size);
  // Counts bytes, not characters, so accented text is estimated wider. Ten bytes at size 40 give
  // 220 by 48.
  if (!font) return {static_cast<float>(utf8.size()) * style.size * 0.55f, style.size * 1.2f};
  measureText_.assign(utf8);  // SDL_ttf wants a terminated string
  int w = 0, h = 0;
  TTF_SizeUTF8(font, measureText_.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

const TextRun* TextCache::Run(const FontStyle& style, std::string_view utf8) {
  if (utf8.empty()) return nullptr;
  // Size 40 at scale 1.5 becomes 60; the minimum of 1 keeps a tiny window from asking for size 0,
  // which Font refuses.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * renderer_.viewport().scale())));
  // Key: the font at output size, then the text. The buffer keeps its capacity, so hits allocate nothing.
  key_.clear();
  const std::uint64_t fontKey = FontKey(style, pixelSize);
  // The number's raw bytes have a fixed length, so the text can follow without a separator.
  key_.append(reinterpret_cast<const char*>(&fontKey), sizeof fontKey);
  key_.append(utf8);
  if (auto it = runs_.find(key_); it != runs_.end()) {
    it->second.lastUsedFrame = frame_;
    return &it->second;
  }
  TTF_Font* font = Font(style, pixelSize);
  if (!font) return nullptr;
  const std::string text(utf8);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    Log::Once(LogLevel::Warning, fmt::format("Text could not be drawn: {0}", TTF_GetError()));
    return nullptr;
  }
  TextRun run;
  run.texture = renderer_.CreateTexture(surface);
  SDL_FreeSurface(surface);
  // Failures are not cached, so the next call tries again.
  if (!run.texture) return nullptr;
  FontStyle plain = style;
  plain.outline = 0;
  // Measured at canvas size without the outline, which is then added on both sides: 100 by 48 with
  // an outline of 3 gives 106 by 54, whatever the output scale.
  run.size = Measure(plain, text) + Vec2{2.0f * style.outline, 2.0f * style.outline};
  run.lastUsedFrame = frame_;
  // Later inserts do not move map elements, so the pointer holds until EndFrame evicts the run.
  return &runs_.emplace(std::string(key_.data(), sizeof fontKey) + text, run).first->second;
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % 30 != 0) return;  // a sweep now and then is enough
  for (auto it = runs_.begin(); it != runs_.end();) {
    // With a sweep every 30 frames, a run last used at frame 0 survives the one at 120 and goes at
    // 150.
    if (frame_ - it->second.lastUsedFrame > kEvictFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
