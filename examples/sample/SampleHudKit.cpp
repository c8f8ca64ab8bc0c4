/*
 * Builds the sample interface's pieces as ui objects and returns each by reference, so the caller
 * can go on adjusting it. Node makes the placed rect that Picture and Disc put their Image on,
 * while Panel dresses an object that already exists and Text stretches a label over its parent.
 * The images made here have raycastTarget off, so a piece that should take touches needs it turned
 * on by the caller.
 */
#include "examples/sample/SampleHudKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine::sample {

using ui::Image;
using ui::ImageType;
using ui::Label;
using ui::RectTransform;

RectTransform& Node(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
  RectTransform* rect = ui::CreateUiObject(std::move(name), &parent);
  // Both anchors sit on one point, so nothing stretches and sizeDelta is the full size: {80, 80}
  // stays 80 by 80 however large the parent is.
  rect->SetAnchors(anchor, anchor);
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return *rect;
}

Image& Panel(GameObject& object, Color top, Color bottom, float radius, float outline) {
  // Adds a new Image instead of looking for one, so call it once per object.
  auto* image = object.AddComponent<Image>();
  image->type = ImageType::Sliced;
  image->cornerRadius = radius;
  image->shape.fill = top;
  image->shape.fillTo = bottom;
  image->shape.gradient = GradientDirection::Vertical;
  image->shape.outline = INK;
  image->shape.outlineWidth = outline;
  image->shape.shadow = {20, 16, 40, 100};
  image->shape.shadowOffset = {0, -8};
  image->shape.shadowSoftness = 12;
  image->raycastTarget = false;
  return *image;
}

Image& Picture(GameObject& parent, std::string_view sprite, Vec2 anchor, Vec2 position, float size) {
  auto* image = Node(parent, std::string(sprite), anchor, position, {size, size}).gameObject().AddComponent<Image>();
  image->sprite = std::string(sprite);
  // The box is square; a wide or tall sprite is fitted inside it, not stretched to fill it.
  image->preserveAspect = true;
  image->raycastTarget = false;
  return *image;
}

Image& Disc(GameObject& parent, std::string name, Vec2 position, float diameter, Color color) {
  auto* image =
      Node(parent, std::move(name), {0.5f, 0.5f}, position, {diameter, diameter}).gameObject().AddComponent<Image>();
  image->type = ImageType::Filled;  // a full radial fill of the plain shape: a clean disc at any size
  image->fillMethod = FillMethod::Radial360;
  // Replaces the whole shape style, so any change to single shape fields has to come after this.
  image->shape = ShapeStyle::Solid(color);
  image->raycastTarget = false;
  return *image;
}

Label& Text(GameObject& parent, std::string_view text, float fontSize, Color color) {
  RectTransform* rect = ui::CreateUiObject("Text", &parent);
  rect->StretchToParent();
  auto* label = rect->gameObject().AddComponent<Label>();
  label->text = std::string(text);
  label->fontSize = fontSize;
  label->bold = true;
  label->color = color;
  label->horizontalAlign = ui::HorizontalAlign::Center;
  label->verticalAlign = ui::VerticalAlign::Middle;
  label->outlineWidth = 4;
  label->outlineColor = INK;
  label->shadowColor = {20, 16, 40, 140};
  label->shadowOffset = {0, -4};
  return *label;
}

}  // namespace engine::sample
