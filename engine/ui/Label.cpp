/*
 * Lays out text and draws it run by run. Draw asks Layout for the kept layout, which Rebuild makes
 * again only when the text or something in the key has changed. Sprite ids are matched to the runs
 * by index, so a rebuild also marks them for a new lookup. A text run is painted from back to
 * front: shadow, outline, letters, then the strike line.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/ui/RendererMeasurer.h"

namespace engine::ui {

const TextLayout& Label::Layout(TextMeasurer& measurer) {
  const Rect& r = rectTransform().Placement().rect;
  return Layout(measurer, &measurer, {r.width, r.height});
}

const TextLayout& Label::Layout(Renderer& renderer) {
  const Rect& r = rectTransform().Placement().rect;
  RendererMeasurer measurer(renderer);
  // The measurer lives only for this call, so the renderer's address stands in the key; the
  // measurer's own would say nothing about whose fonts were used.
  return Layout(measurer, &renderer, {r.width, r.height});
}

const TextLayout& Label::Layout(TextMeasurer& measurer, const void* fonts, Vec2 size) {
  const Key k{fontSize, minFontSize,     lineSpacing,   bold, wrap, richText,
              autoSize, horizontalAlign, verticalAlign, size, fonts};
  if (built_ && k == key_ && builtText_ == text) return layout_;
  key_ = k;
  builtText_ = text;
  Rebuild(measurer);
  return layout_;
}

void Label::Rebuild(TextMeasurer& measurer) {
  built_ = true;
  spritesFor_ = nullptr;
  const TextStyle base{Color::White(), false, fontSize, bold, false};
  const std::vector<TextSpan> spans = richText ? ParseRichText(text, base) : std::vector<TextSpan>{{text, base, {}}};
  TextLayoutSettings settings{key_.size, horizontalAlign, verticalAlign, wrap, lineSpacing, 1};
  // The smallest allowed scale is the ratio of the two sizes: 18 over 40 lets the text shrink to
  // 0.45. The check on fontSize keeps the division from zero.
  if (autoSize && fontSize > 0)
    settings.scale = FitScale(spans, settings, measurer, std::clamp(minFontSize / fontSize, 0.01f, 1.0f), fontSize);
  layout_ = LayoutText(spans, settings, measurer);
}

void Label::Draw(Renderer& renderer, const GraphicContext& context) {
  if (text.empty() || DrawColor(context).a == 0) return;
  const Rect& box = context.placement.rect;
  RendererMeasurer measurer(renderer);
  const TextLayout& layout = Layout(measurer, &renderer, {box.width, box.height});
  if (spritesFor_ != &renderer) {
    // One slot per run, empty for text runs, so the drawing loop can use the same index for both
    // lists.
    spriteIds_.assign(layout.runs.size(), SpriteId{});
    for (std::size_t i = 0; i < layout.runs.size(); ++i)
      if (!layout.runs[i].sprite.empty()) spriteIds_[i] = renderer.FindSprite(layout.runs[i].sprite);
    spritesFor_ = &renderer;
  }

  const Affine& m = context.placement.toCanvas;
  const Vec2 scale = m.Scale();
  const float rotation = m.RotationDegrees();
  const Color own = DrawColor(context);
  // Holds the label's own alpha together with the state's and the groups', so sprites, shadow and
  // outline fade with the letters.
  const float fade = own.a / 255.0f;
  // Runs and pictures are stretched with the rectangle's scale and turned with it (text from its cached picture).
  auto place = [&](const Rect& r) {
    SpriteDraw d;
    d.position = m.Apply({r.x, r.y});
    d.size = {r.width * scale.x, r.height * scale.y};
    d.pivot = {0, 0};
    d.rotation = rotation;
    return d;
  };
  for (std::size_t i = 0; i < layout.runs.size(); ++i) {
    const PlacedRun& run = layout.runs[i];
    const Rect local{box.x + run.box.x, box.y + run.box.y, run.box.width, run.box.height};
    if (!run.sprite.empty()) {
      SpriteDraw d = place(local);
      d.opacity = fade;
      renderer.DrawSprite(spriteIds_[i], d);
      continue;
    }
    // A run coloured by markup ignores the label's tint but still takes the state colour, so a
    // disabled control dims it too.
    const Color runColor = run.hasColor ? WithAlpha(Multiply(run.color, stateColor), fade) : own;
    if (shadowColor.a > 0) {
      // Transformed as a vector, so the offset scales and turns with the label without being moved
      // by its position.
      const Vec2 offset = m.ApplyVector(shadowOffset);
      SpriteDraw d = place(local);
      d.position = d.position + offset;
      renderer.DrawText(run.font, run.text, d, WithAlpha(shadowColor, fade));
    }
    if (outlineWidth > 0) {
      // The outline run is `outlineWidth` bigger on every side.
      const float w = static_cast<float>(outlineWidth);
      const FontStyle outline{run.font.size, run.font.bold, outlineWidth};
      // With a width of 3, a 100 x 40 run becomes 106 x 46 and starts 3 further left and down,
      // which keeps the letters centred in their outline.
      renderer.DrawText(outline, run.text, place({local.x - w, local.y - w, local.width + 2 * w, local.height + 2 * w}),
                        WithAlpha(outlineColor, fade));
    }
    renderer.DrawText(run.font, run.text, place(local), runColor);
    if (run.strike) {
      const float size = static_cast<float>(run.font.size);
      const float thickness = std::max(2.0f, size / 12);
      // The line is centred 0.3 of the size above the baseline: at size 40 that is 12, and with a
      // thickness of 3.33 its lower edge sits at about 10.3.
      const Vec2 from = m.Apply({local.x, box.y + run.baseline + size * 0.3f - thickness * 0.5f});
      renderer.DrawRect({from.x, from.y, run.box.width * scale.x, thickness * scale.y}, ShapeStyle::Solid(runColor));
    }
  }
}

}  // namespace engine::ui
