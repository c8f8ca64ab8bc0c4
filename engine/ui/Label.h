#pragma once
#include <string>
#include <vector>

#include "engine/render/PictureCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

/// Text in its rectangle, with the game's markup (RichText.h): colours, sizes,
/// inline sprites, strike-through, upper case, bold, line breaks. Lines wrap
/// at spaces inside the rectangle; with autoSize the text shrinks (down to
/// minFontSize) until it fits. Outline and shadow keep it readable over busy
/// art. The layout is kept until the text, a setting or the rectangle's size
/// changes, and drawn runs are cached by the renderer, so an unchanged label
/// makes no new texture.
class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }  // text does not catch the pointer unless asked

  std::string text;
  float fontSize = 40;  // canvas pixels
  bool bold = false;
  HorizontalAlign horizontalAlign = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  bool wrap = true;
  bool richText = true;
  bool autoSize = false;
  float minFontSize = 18;
  float lineSpacing = 1;
  int outlineWidth = 0;  // pixels; 0 for none
  Color outlineColor = Color::Black();
  Color shadowColor = Color::Clear();  // clear for none
  Vec2 shadowOffset{3, -3};

  /// The text laid out in the current rectangle.
  const TextLayout& Layout(TextMeasurer& measurer);
  /// The same with the renderer's fonts: the layout the label is drawn with.
  const TextLayout& Layout(Renderer& renderer);

  void Draw(Renderer& renderer, const GraphicContext& context) override;

 private:
  // Everything the layout depends on besides the text.
  struct Key {
    float fontSize = 0, minFontSize = 0, lineSpacing = 0;
    bool bold = false, wrap = false, richText = false, autoSize = false;
    HorizontalAlign horizontal{};
    VerticalAlign vertical{};
    Vec2 size{};
    const void* fonts = nullptr;  // who measured
    bool operator==(const Key&) const = default;
  };
  const TextLayout& Layout(TextMeasurer& measurer, const void* fonts, Vec2 size);
  void Rebuild(TextMeasurer& measurer);

  Key key_;
  std::string builtText_;
  bool built_ = false;
  TextLayout layout_;
  std::vector<SpriteId> spriteIds_;  // per run, resolved once per layout
  const Renderer* spritesFor_ = nullptr;
};

}  // namespace engine::ui
