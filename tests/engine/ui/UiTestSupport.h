#pragma once
#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Utf8.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

/// Every code point is half the font size wide; lines are 1.2 sizes apart. A run with "Ầ" in it,
/// whose marks rise above the ascent, is 1.4 sizes tall.
class FixedWidthMeasurer : public TextMeasurer {
 public:
  int widthCalls = 0;
  FontMetrics Metrics(const FontStyle& s) override {
    const float size = static_cast<float>(s.size);
    return {size, size * 0.8f, size * 0.2f, size * 1.2f};
  }
  float Width(const FontStyle& s, std::string_view text) override {
    ++widthCalls;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) NextCodePoint(text, i);
    return static_cast<float>(count) * static_cast<float>(s.size) * 0.5f;
  }
  float Height(const FontStyle& s, std::string_view text) override {
    return static_cast<float>(s.size) * (text.find("\xe1\xba\xa6") != std::string_view::npos ? 1.4f : 1.0f);
  }
};

/// A headless engine with one canvas, and rectangles placed in canvas pixels.
struct UiWorld {
  HeadlessApp app;
  Canvas* canvas = CreateGameObject("Canvas")->AddComponent<Canvas>();

  /// A child of `parent` (the canvas when null) covering `r` of the parent's rectangle, from its bottom left.
  RectTransform* Box(const std::string& name, Rect r, GameObject* parent = nullptr) {
    RectTransform* rt = CreateUiObject(name, parent ? parent : &canvas->gameObject());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.width, r.height};
    return rt;
  }
  /// A box with an image that takes the pointer.
  RectTransform* Panel(const std::string& name, Rect r, GameObject* parent = nullptr) {
    RectTransform* rt = Box(name, r, parent);
    rt->gameObject().AddComponent<Image>();
    return rt;
  }

  /// Press at `from`, move to `to` in `steps` frames, stay `holdFrames`, release.
  void Drag(Vec2 from, Vec2 to, int steps, int holdFrames = 0) {
    app.Press(from);
    app.RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
      app.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      app.RunFrames(1);
    }
    app.RunFrames(holdFrames);
    app.Release(to);
    app.RunFrames(1);
  }
};

}  // namespace uitest
