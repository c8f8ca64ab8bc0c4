/*
 * Draws a picture or a panel into a canvas rectangle. Draw sends a named sprite of any type but
 * Sliced to DrawPicture and the rest to DrawShape; CoversCanvas follows the same split to tell
 * when a panel hides what was drawn before it. The sprite's id is kept between frames.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine::ui {
namespace {

// Canvas angle where a radial fill starts, for each fill origin.
constexpr float kRadialStart[4] = {270, 0, 90, 180};

}  // namespace

void Image::Draw(Renderer& renderer, const GraphicContext& context) {
  if (DrawColor(context).a == 0) return;  // a clear image only catches the pointer
  if (type != ImageType::Sliced && !sprite.empty())
    DrawPicture(renderer, context);
  else
    DrawShape(renderer, context);
}

bool Image::CoversCanvas(const Renderer& renderer, const GraphicContext& context) const {
  // A Filled image never counts as a cover, since it may paint only part of its rectangle.
  const bool panel = type == ImageType::Sliced || (type == ImageType::Simple && sprite.empty());
  if (!panel || DrawColor(context).a < 255 || shape.fill.a < 255) return false;
  if (shape.gradient != GradientDirection::None && shape.fillTo.a < 255) return false;
  const Affine& m = context.placement.toCanvas;
  const Vec2 scale = m.Scale();
  return renderer.CoversCanvas(m.Bounds(context.placement.rect), cornerRadius * std::min(scale.x, scale.y));
}

void Image::DrawPicture(Renderer& renderer, const GraphicContext& context) {
  // The name is looked up again only when the sprite's stamp or the renderer changes, as an id
  // belongs to the renderer that gave it.
  if (resolvedBy_ != &renderer || resolvedStamp_ != sprite.stamp()) {
    // A resource path ("Sprites/Chapter1") names a picture; anything else a sprite.
    const std::string& name = sprite.str();
    id_ = name.find('/') != std::string::npos ? renderer.FindPicture(name) : renderer.FindSprite(name);
    resolvedStamp_ = sprite.stamp();
    resolvedBy_ = &renderer;
  }
  Rect r = context.placement.rect;
  if (preserveAspect && r.height > 0) {
    const float aspect = renderer.Aspect(id_);
    // Takes the largest size of the right aspect that fits: in a 200 x 100 rectangle, aspect 1
    // gives 100 x 100 moved in by 50, and aspect 4 gives 200 x 50 moved up by 25.
    const float w = std::min(r.width, r.height * aspect), h = w / aspect;
    r = {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
  }
  const Affine& m = context.placement.toCanvas;
  const Vec2 scale = m.Scale();
  SpriteDraw d;
  d.position = m.Apply(r.Center());
  d.size = {r.width * scale.x, r.height * scale.y};
  d.rotation = m.RotationDegrees();
  d.tint = DrawColor(context);
  if (type == ImageType::Filled)
    renderer.DrawSprite(id_, d, Fill{fillMethod, Clamp01(fillAmount), fillOrigin, fillClockwise});
  else
    renderer.DrawSprite(id_, d);
}

void Image::DrawShape(Renderer& renderer, const GraphicContext& context) {
  const Affine& m = context.placement.toCanvas;
  Rect r = m.Bounds(context.placement.rect);
  const Vec2 scale = m.Scale();
  if (type != ImageType::Filled) {
    renderer.DrawCachedRoundedRect(r, cornerRadius * std::min(scale.x, scale.y), shape, DrawColor(context));
    return;
  }
  const ShapeStyle style = Tinted(shape, DrawColor(context));
  const float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      // The edge moves before the width shrinks, because the shift needs the full width: x 0,
      // width 100 and amount 0.25 give x 75, width 25.
      if (fillOrigin == 1) r.x += r.width * (1 - amount);
      r.width *= amount;
      break;
    case FillMethod::Vertical:
      if (fillOrigin == 1) r.y += r.height * (1 - amount);
      r.height *= amount;
      break;
    case FillMethod::Radial360:
      // The clock fits the shorter side, so 80 x 60 gives a radius of 30, and takes only the fill
      // colour from the style.
      renderer.DrawRing(r.Center(), std::min(r.width, r.height) * 0.5f, 0, style.fill, amount,
                        kRadialStart[std::clamp(fillOrigin, 0, 3)], fillClockwise);
      return;
  }
  renderer.DrawRoundedRect(r, cornerRadius * std::min(scale.x, scale.y), style);
}

}  // namespace engine::ui
