#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Renderer;

/// A font at a size, in canvas pixels. `outline` > 0 gives the glyphs' outline
/// only, that many pixels thick and that much larger on each side: draw it
/// first, `outline` pixels down and left of the plain run, in the outline colour.
struct FontStyle {
  int size = 40;
  bool bold = true;
  int outline = 0;
  constexpr bool operator==(const FontStyle&) const = default;
};

/// Vertical measures of a font, in canvas pixels.
struct FontMetrics {
  float height = 0;    // the line box of one run
  float ascent = 0;    // baseline to the top of the box
  float descent = 0;   // baseline to the bottom of the box (positive)
  float lineSkip = 0;  // baseline to baseline
};

/// One cached run of text: white glyphs (tinted when drawn) and its size.
struct TextRun {
  SDL_Texture* texture = nullptr;
  Vec2 size{};  // canvas pixels
  std::uint64_t lastUsedFrame = 0;
};

/// Fonts (Resources/Fonts/, Comfortaa with Vietnamese coverage) and the
/// pictures of text runs. Measuring uses the canvas size of the font so layout
/// does not depend on the window; pictures are made at the output's size so text
/// is sharp. A run nobody draws for kEvictFrames frames is freed.
class TextCache {
 public:
  static constexpr std::uint64_t kEvictFrames = 120;
  static constexpr const char* kRegularFont = "Fonts/Comfortaa-Regular.ttf";
  static constexpr const char* kBoldFont = "Fonts/Comfortaa-Bold.ttf";

  explicit TextCache(Renderer& renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  FontMetrics Metrics(const FontStyle& style);
  /// Width and line-box height of a run (no line breaks).
  Vec2 Measure(const FontStyle& style, std::string_view utf8);
  /// The run's picture at the current output scale; nullptr for empty text or
  /// when no font could be opened.
  const TextRun* Run(const FontStyle& style, std::string_view utf8);

  /// Called once per frame by the renderer.
  void EndFrame();
  std::size_t CachedRuns() const { return runs_.size(); }

 private:
  TTF_Font* Font(const FontStyle& style, int pixelSize);
  const std::string& FontFile(bool bold);

  Renderer& renderer_;
  std::unordered_map<std::uint64_t, TTF_Font*> fonts_;
  std::unordered_map<std::string, TextRun> runs_;
  std::string key_;          // reused so a cache hit allocates nothing
  std::string measureText_;  // likewise for measuring
  std::string regularFile_, boldFile_;
  bool filesResolved_ = false;
  bool ttfReady_ = false;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
