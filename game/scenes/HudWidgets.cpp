/*
 * Each builder adds a child or a component to an existing object and returns a reference to it, so
 * that calls can be nested: Place or Fill makes the rectangle, and Panel, Picture or Text draws on
 * it. Button and Bar are put together from these pieces. Panels and pictures ignore taps unless
 * the caller turns raycastTarget back on, as Button does.
 */
#include "game/scenes/HudWidgets.h"

namespace Tavrin::Scenes::hud {
namespace {

// Scales red, green and blue, drops the fraction and keeps the alpha: 101 at 0.6 gives 60. The
// factor must stay between 0 and 1 for the result to fit a byte.
engine::Color Darker(engine::Color c, float f) {
  auto ch = [f](std::uint8_t v) { return static_cast<std::uint8_t>(static_cast<float>(v) * f); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

}  // namespace

engine::ui::RectTransform& Place(engine::GameObject& parent, std::string name, const HudPlace& place) {
  engine::ui::RectTransform* rect = engine::ui::CreateUiObject(std::move(name), &parent);
  // With both anchors and the pivot on one point, position is the offset from that point and
  // sizeDelta is the real size. An anchor of (1, 1) with position (-20, -20) puts the top right
  // corner 20 pixels inside the parent's.
  rect->SetAnchors(place.anchor, place.anchor);
  rect->pivot = place.anchor;
  rect->anchoredPosition = place.position;
  rect->sizeDelta = place.size;
  return *rect;
}

engine::ui::RectTransform& Fill(engine::GameObject& parent, std::string name, float inset) {
  engine::ui::RectTransform* rect = engine::ui::CreateUiObject(std::move(name), &parent);
  rect->StretchToParent();
  // On a stretched rectangle sizeDelta is added to the parent's size, so an inset of 8 in a parent
  // 200 wide gives 200 - 16 = 184.
  rect->sizeDelta = {-2 * inset, -2 * inset};
  return *rect;
}

engine::ui::Image& Panel(engine::ui::RectTransform& rect, engine::Color top, engine::Color bottom,
                         engine::Color outline, float radius, float outlineWidth) {
  auto* image = rect.gameObject().AddComponent<engine::ui::Image>();
  image->type = engine::ui::ImageType::Sliced;
  image->cornerRadius = radius;
  image->shape.fill = top;
  image->shape.fillTo = bottom;
  image->shape.gradient = engine::GradientDirection::Vertical;
  image->shape.outline = outline;
  image->shape.outlineWidth = outlineWidth;
  image->shape.shadow = {0, 0, 0, 70};
  image->shape.shadowOffset = {0, -6};
  image->raycastTarget = false;
  return *image;
}

engine::ui::Image& Picture(engine::ui::RectTransform& rect, std::string sprite) {
  auto* image = rect.gameObject().AddComponent<engine::ui::Image>();
  image->sprite = std::move(sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return *image;
}

engine::ui::Label& Text(engine::ui::RectTransform& rect, std::string text, float size, engine::Color color, bool bold) {
  auto* label = rect.gameObject().AddComponent<engine::ui::Label>();
  label->text = std::move(text);
  label->fontSize = size;
  label->bold = bold;
  label->color = color;
  label->horizontalAlign = engine::ui::HorizontalAlign::Center;
  label->verticalAlign = engine::ui::VerticalAlign::Middle;
  label->wrap = false;
  label->autoSize = true;
  // The outline grows with the text but never drops below 2: size 60 gives 4, while size 20 would
  // give 1 and is raised to 2.
  label->outlineWidth = std::max(2, static_cast<int>(size * 0.08f));
  label->outlineColor = {40, 28, 50, 255};
  label->shadowColor = {0, 0, 0, 90};
  return *label;
}

engine::ui::Button& Button(engine::GameObject& parent, std::string name, const HudPlace& place, std::string text,
                           engine::Color top, engine::Color bottom) {
  engine::ui::RectTransform& rect = Place(parent, std::move(name), place);
  // The corner radius follows the shorter side, so a button of 200 by 100 gets 30.
  engine::ui::Image& face =
      Panel(rect, top, bottom, Darker(bottom, 0.6f), std::min(place.size.x, place.size.y) * 0.3f, 6);
  face.raycastTarget = true;
  auto* button = rect.gameObject().AddComponent<engine::ui::Button>();
  button->targetGraphic = &face;
  Text(Fill(rect.gameObject(), "Label", 8), std::move(text), place.size.y * 0.42f, engine::Color::White());
  return *button;
}

engine::ui::Slider& Bar(engine::ui::RectTransform& rect, engine::Color fill, engine::ui::Image** fillImage) {
  // Needs a rectangle of fixed height, as Place makes, because on a stretched one sizeDelta is not
  // the height. A height of 40 gives the track a radius of 20 and the fill, inset by 7 on each
  // side, (40 - 14) / 2 = 13, so the curves run parallel.
  const float height = rect.sizeDelta.y;
  Panel(rect, {44, 36, 58, 235}, {28, 22, 38, 235}, {255, 255, 255, 230}, height * 0.5f, 4);
  engine::ui::RectTransform& area = Fill(rect.gameObject(), "Fill Area", 7);
  engine::ui::RectTransform& fillRect = Fill(area.gameObject(), "Fill");
  engine::ui::Image& fillPicture =
      Panel(fillRect, fill, Darker(fill, 0.78f), engine::Color::Clear(), (height - 14) * 0.5f, 0);
  fillPicture.shape.shadow = engine::Color::Clear();
  if (fillImage) *fillImage = &fillPicture;
  auto* slider = rect.gameObject().AddComponent<engine::ui::Slider>();
  slider->fillRect = &fillRect;
  slider->interactable = false;
  // Starts full without calling any listener.
  slider->SetValueWithoutNotify(1);
  return *slider;
}

}  // namespace Tavrin::Scenes::hud
