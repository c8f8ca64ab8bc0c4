/*
 * Lays out a label's text and draws it, doing the expensive work again only when something it
 * depends on changed. Layout first asks OwnScale for the scale that fits this label, lowers it to
 * the smallest scale in its size group, and rebuilds the placed runs if that result is new. Draw
 * goes through the same Layout, looks up sprites once per layout and renderer, then maps each run
 * onto the canvas. Colours stay out of the cached layout, so tinting or fading a label does not
 * lay it out again.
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
  // The measurer lives only for this call, so the renderer's address identifies the fonts in the
  // cache key. Draw passes the same address and so reuses this layout.
  RendererMeasurer measurer(renderer);
  return Layout(measurer, &renderer, {r.width, r.height});
}

void TextSizeGroup::Add(Label& label) {
  // Destroyed labels are dropped only when another joins; until then Layout skips their empty
  // references.
  std::erase_if(members_, [](const Ref<Label>& member) { return !member.Get(); });
  members_.emplace_back(&label);
}

void Label::ShareSize(const std::shared_ptr<TextSizeGroup>& group) {
  sizeGroup_ = group;
  if (group) group->Add(*this);
}

// Reads the box size from key_, so OwnScale must have stored the current key first.
TextLayoutSettings Label::Settings(float scale) const {
  // The outline is drawn around the glyphs, so the text is laid out that much inside the box.
  const float rim = 2.0f * static_cast<float>(std::max(outlineWidth, 0));
  const Vec2 inside{std::max(key_.size.x - rim, 0.0f), std::max(key_.size.y - rim, 0.0f)};
  // Fitted text shrinks or takes another line rather than cut a word.
  return {inside, horizontalAlign, verticalAlign, wrap, lineSpacing, scale, !autoSize};
}

float Label::OwnScale(TextMeasurer& measurer, const void* fonts, Vec2 size) {
  const Key k{fontSize, minFontSize, lineSpacing,     maxLines,      outlineWidth, bold, wrap,
              richText, autoSize,    horizontalAlign, verticalAlign, size,         fonts};
  // On a hit the parsed spans and the scale are kept. On a miss built_ is cleared, so the next
  // Layout places the runs again even at an unchanged scale.
  if (fitted_ && k == key_ && fittedText_ == text) return ownScale_;
  key_ = k;
  fittedText_ = text;
  fitted_ = true;
  built_ = false;
  const TextStyle base{Color::White(), false, fontSize, bold, false};
  spans_ = richText ? ParseRichText(text, base) : std::vector<TextSpan>{{text, base, {}}};
  ownScale_ = 1;
  if (autoSize && fontSize > 0) {
    // The lowest scale allowed: font size 40 with minimum 10 gives 0.25, and a minimum above the
    // font size is held to 1.
    const float floor = std::clamp(minFontSize / fontSize, 0.01f, 1.0f);
    const TextLayoutSettings settings = Settings(1);
    std::optional<float> scale;
    // With a line limit, a fit with 1 is tried before the full maxLines.
    if (maxLines > 0) scale = FitScale(spans_, settings, measurer, floor, fontSize, 1);
    if (!scale) scale = FitScale(spans_, settings, measurer, floor, fontSize, maxLines);
    ownScale_ = scale.value_or(floor);  // at the floor it overflows: better seen than unreadable
  }
  return ownScale_;
}

const TextLayout& Label::Layout(TextMeasurer& measurer, const void* fonts, Vec2 size) {
  float scale = OwnScale(measurer, fonts, size);
  if (sizeGroup_)
    for (const Ref<Label>& ref : sizeGroup_->members_) {
      // Calls the member's OwnScale, not its Layout, so labels sharing a group do not recurse into
      // each other. Hidden and empty members have no say; visible scales of 1, 0.8 and 0.9 give
      // 0.8 for all three.
      Label* member = ref.Get();
      if (!member || member == this || member->text.empty() || !member->gameObject().activeInHierarchy()) continue;
      const Rect& r = member->rectTransform().Placement().rect;
      scale = std::min(scale, member->OwnScale(measurer, fonts, {r.width, r.height}));
    }
  if (built_ && scale == builtScale_) return layout_;
  built_ = true;
  builtScale_ = scale;
  // The sprite ids match the runs by index, so new runs make Draw look them up again.
  spritesFor_ = nullptr;
  layout_ = LayoutText(spans_, Settings(scale), measurer);
  // Settings took the outline off both sides, so the runs move in by one width: an outline of 3 in
  // a box 100 wide leaves 94, starting at 3.
  if (const float rim = static_cast<float>(std::max(outlineWidth, 0)); rim > 0)
    for (PlacedRun& run : layout_.runs) {
      run.box.x += rim;
      run.box.y += rim;
      run.baseline += rim;
    }
  return layout_;
}

void Label::Draw(Renderer& renderer, const GraphicContext& context) {
  if (text.empty() || DrawColor(context).a == 0) return;
  const Rect& box = context.placement.rect;
  RendererMeasurer measurer(renderer);
  const TextLayout& layout = Layout(measurer, &renderer, {box.width, box.height});
  if (spritesFor_ != &renderer) {
    spriteIds_.assign(layout.runs.size(), SpriteId{});
    for (std::size_t i = 0; i < layout.runs.size(); ++i)
      if (!layout.runs[i].sprite.empty()) spriteIds_[i] = renderer.FindSprite(layout.runs[i].sprite);
    spritesFor_ = &renderer;
  }

  const Affine& m = context.placement.toCanvas;
  const Vec2 scale = m.Scale();
  const float rotation = m.RotationDegrees();
  const Color own = DrawColor(context);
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
    // A run with its own colour ignores the label's tint but still follows stateColor and the
    // fade.
    const Color runColor = run.hasColor ? WithAlpha(Multiply(run.color, stateColor), fade) : own;
    if (shadowColor.a > 0) {
      // The offset is a direction, so it is turned and scaled but not translated.
      const Vec2 offset = m.ApplyVector(shadowOffset);
      SpriteDraw d = place(local);
      d.position = d.position + offset;
      renderer.DrawText(run.font, run.text, d, WithAlpha(shadowColor, fade));
    }
    if (outlineWidth > 0) {
      // The outline run is `outlineWidth` bigger on every side.
      const float w = static_cast<float>(outlineWidth);
      const FontStyle outline{run.font.size, run.font.bold, outlineWidth};
      renderer.DrawText(outline, run.text, place({local.x - w, local.y - w, local.width + 2 * w, local.height + 2 * w}),
                        WithAlpha(outlineColor, fade));
    }
    renderer.DrawText(run.font, run.text, place(local), runColor);
    if (run.strike) {
      const float size = static_cast<float>(run.font.size);
      // Size 48 gives a bar 4 thick centred 14.4 above the baseline; size 18 would give 1.5 and is
      // raised to 2.
      const float thickness = std::max(2.0f, size / 12);
      const Vec2 from = m.Apply({local.x, box.y + run.baseline + size * 0.3f - thickness * 0.5f});
      renderer.DrawRect({from.x, from.y, run.box.width * scale.x, thickness * scale.y}, ShapeStyle::Solid(runColor));
    }
  }
}

}  // namespace engine::ui
