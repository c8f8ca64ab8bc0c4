#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/PictureCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Label;

/// Labels of one kind shown together (the buttons of a row): each is drawn at
/// the size of the member that has to shrink most, so none looks out of step.
/// Members that are hidden or empty do not count.
class TextSizeGroup {
 public:
  void Add(Label& label);

 private:
  friend class Label;
  std::vector<Ref<Label>> members_;
};

/// Text in its rectangle, with the game's markup (RichText.h): colours, sizes,
/// inline sprites, strike-through, upper case, bold, line breaks. Lines wrap
/// at spaces inside the rectangle. With autoSize the text fits by a rule:
/// with maxLines set it first keeps to one line, shrinking down to
/// minFontSize, and only then takes up to maxLines lines at the largest size
/// that fits; without, it wraps as the box allows and shrinks until it fits.
/// Fitted text breaks only between words. Outline and shadow keep it readable
/// over busy art. The layout is kept until the text, a setting, the
/// rectangle's size or its size group's size changes, and drawn runs are
/// cached by the renderer, so an unchanged label makes no new texture.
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
  int maxLines = 0;  // with autoSize: 0 for as many as fit, else one line while shrinking allows, then this many
  float lineSpacing = 1;
  int outlineWidth = 0;  // pixels; 0 for none
  Color outlineColor = Color::Black();
  Color shadowColor = Color::Clear();  // clear for none
  Vec2 shadowOffset{3, -3};

  /// The text laid out in the current rectangle.
  const TextLayout& Layout(TextMeasurer& measurer);
  /// The same with the renderer's fonts: the layout the label is drawn with.
  const TextLayout& Layout(Renderer& renderer);

  /// Draws this label at the size of the group's members (see TextSizeGroup).
  void ShareSize(const std::shared_ptr<TextSizeGroup>& group);

  void Draw(Renderer& renderer, const GraphicContext& context) override;

 private:
  // Everything the layout depends on besides the text.
  struct Key {
    float fontSize = 0, minFontSize = 0, lineSpacing = 0;
    int maxLines = 0, outlineWidth = 0;
    bool bold = false, wrap = false, richText = false, autoSize = false;
    HorizontalAlign horizontal{};
    VerticalAlign vertical{};
    Vec2 size{};
    const void* fonts = nullptr;  // who measured
    bool operator==(const Key&) const = default;
  };
  const TextLayout& Layout(TextMeasurer& measurer, const void* fonts, Vec2 size);
  /// The scale the text fits its own box at, kept until the text or a setting changes.
  float OwnScale(TextMeasurer& measurer, const void* fonts, Vec2 size);
  TextLayoutSettings Settings(float scale) const;

  Key key_;
  std::string fittedText_;
  bool fitted_ = false;
  std::vector<TextSpan> spans_;
  float ownScale_ = 1;
  bool built_ = false;
  float builtScale_ = 0;
  TextLayout layout_;
  std::shared_ptr<TextSizeGroup> sizeGroup_;
  std::vector<SpriteId> spriteIds_;  // per run, resolved once per layout
  const Renderer* spritesFor_ = nullptr;
};

}  // namespace engine::ui
