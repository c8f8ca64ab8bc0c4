/*
 * Passes questions about font metrics, text width and height, and sprite proportions straight to
 * the renderer, so layout uses the fonts that draw the text. It stores only a reference, so the
 * renderer must outlive it.
 */
#pragma once
#include "engine/render/Renderer.h"
#include "engine/ui/TextMeasurer.h"

namespace engine::ui {

/// Measures text with the renderer's fonts.
class RendererMeasurer : public TextMeasurer {
 public:
  explicit RendererMeasurer(Renderer& r) : renderer_(r) {}
  FontMetrics Metrics(const FontStyle& style) override { return renderer_.text().Metrics(style); }
  float Width(const FontStyle& style, std::string_view utf8) override {
    return renderer_.text().Measure(style, utf8).x;
  }
  float Height(const FontStyle& style, std::string_view utf8) override {
    return renderer_.text().Measure(style, utf8).y;
  }
  float SpriteAspect(std::string_view sprite) override { return renderer_.Aspect(renderer_.FindSprite(sprite)); }

 private:
  Renderer& renderer_;
};

}  // namespace engine::ui
