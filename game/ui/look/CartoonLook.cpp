/*
 * Builds the cartoon pieces of the interface out of engine objects and hands back the part a
 * caller goes on to adjust. The pieces stack: Node and Fill make bare rectangles, Panel, Shine and
 * Text dress them, and Button, Ribbon and Badge combine the lot. Order matters within a piece,
 * because Text reads the outline Panel left on the same object to keep inside it. No state is kept
 * here between calls; what is built lives on the objects passed in.
 */
#include "game/ui/look/CartoonLook.h"

#include <algorithm>
#include <memory>

#include "game/ui/controls/ButtonBase.h"
#include "game/ui/controls/UIBadge.h"

namespace Tavrin::UI::Look {

using engine::Color;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::RectTransform;

engine::ui::Canvas* SortedCanvas(engine::GameObject& object, int sortingOrder) {
  auto* canvas = object.AddComponent<engine::ui::Canvas>();
  // Switching the canvas off around the assignment makes the enable below read the new order;
  // setting the field on a canvas that is already enabled would leave the old order in force.
  canvas->SetEnabled(false);
  canvas->sortingOrder = sortingOrder;
  canvas->SetEnabled(true);
  return canvas;
}

RectTransform* Node(engine::GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
  RectTransform* rt = engine::ui::CreateUiObject(std::move(name), &parent);
  // With both anchors on one point nothing stretches, so sizeDelta is the whole size. On a child
  // made by Fill it is a difference from the parent's size instead, which is why insets there are
  // negative.
  rt->SetAnchors(anchor, anchor);
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return rt;
}

RectTransform* Fill(engine::GameObject& parent, std::string name) {
  RectTransform* rt = engine::ui::CreateUiObject(std::move(name), &parent);
  rt->StretchToParent();
  return rt;
}

Image* Panel(engine::GameObject& object, Palette palette, float radius, float outline, bool shadow) {
  // An Image already on the object is restyled rather than joined by a second one.
  Image* image = object.GetComponent<Image>();
  if (!image) image = object.AddComponent<Image>();
  image->type = engine::ui::ImageType::Sliced;
  // A corner radius of exactly half the side leaves the renderer's outline
  // with spikes where the straight edge vanishes; stay a little under it.
  if (const auto* rt = object.GetComponent<RectTransform>(); rt && rt->sizeDelta.x > 0 && rt->sizeDelta.y > 0)
    radius = std::min(radius, 0.45f * std::min(rt->sizeDelta.x, rt->sizeDelta.y));
  // The cap follows the shorter side: Badge asks for 32 on a 64 by 64 square and gets 0.45 * 64 =
  // 28.8. It applies only when both sizes are positive, so a stretched child keeps the radius
  // asked for and the caller must choose one that fits.
  image->cornerRadius = radius;
  image->shape.fill = palette.top;
  image->shape.fillTo = palette.bottom;
  image->shape.gradient = engine::GradientDirection::Vertical;
  // The clear colour matters beyond drawing: Text tests the outline's alpha to decide whether to
  // inset its label.
  image->shape.outline = outline > 0 ? INK : Color::Clear();
  image->shape.outlineWidth = outline;
  if (shadow) {
    image->shape.shadow = SHADOW;
    image->shape.shadowOffset = {0, -12};
    image->shape.shadowSoftness = 14;
  }
  return image;
}

Image* Shine(engine::GameObject& parent, float radius, float heightShare) {
  RectTransform* rt = engine::ui::CreateUiObject("Shine", &parent);
  // The band hangs from the parent's top: a share of 0.45 covers 0.55 to 1 of the height. The size
  // and offset below then leave 14 free at each side and 16 at the top, while the lower edge stays
  // on the anchor line.
  rt->SetAnchors({0, 1 - heightShare}, {1, 1});
  rt->sizeDelta = {-28, -16};
  rt->anchoredPosition = {0, -8};
  Image* image = rt->gameObject().AddComponent<Image>();
  image->type = engine::ui::ImageType::Sliced;
  image->cornerRadius = radius;
  image->shape.fill = {255, 255, 255, 120};
  image->shape.fillTo = {255, 255, 255, 20};
  image->shape.gradient = engine::GradientDirection::Vertical;
  // The gloss lies over its parent, so it must not catch the pointer meant for the button.
  image->raycastTarget = false;
  return image;
}

Image* Dim(engine::GameObject& parent) {
  Image* image = Fill(parent, "Dim")->gameObject().AddComponent<Image>();
  image->type = engine::ui::ImageType::Sliced;
  image->shape = engine::ShapeStyle::Solid({18, 14, 40, 160});
  return image;
}

Label* Text(engine::GameObject& parent, std::string name, std::string_view text, float fontSize, Color color,
            bool outlined) {
  RectTransform* box = Fill(parent, std::move(name));
  // On a painted panel the text keeps inside its rim.
  if (const Image* panel = parent.GetComponent<Image>(); panel && panel->shape.outline.a > 0)
    box->sizeDelta = {-2 * panel->shape.outlineWidth, -2 * panel->shape.outlineWidth};
  Label* label = box->gameObject().AddComponent<Label>();
  label->text = std::string(text);
  label->fontSize = fontSize;
  label->bold = true;
  label->color = color;
  label->horizontalAlign = engine::ui::HorizontalAlign::Center;
  label->verticalAlign = engine::ui::VerticalAlign::Middle;
  label->autoSize = true;
  // Half the size asked for, but not under TEXT_FLOOR unless the text starts smaller: 60 may
  // shrink to 30, 36 to 26, and 20 stays at 20.
  label->minFontSize = std::max(fontSize * 0.5f, std::min(fontSize, TEXT_FLOOR));
  if (outlined) {
    label->outlineWidth = 4;
    label->outlineColor = INK;
    label->shadowColor = {20, 16, 40, 150};
    label->shadowOffset = {0, -4};
  }
  return label;
}

ButtonBase* Button(engine::GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string_view title, Palette palette) {
  RectTransform* rt = Node(parent, std::move(name), anchor, position, size);
  // Under Panel's cap of 0.45 as long as the height is the shorter side: a 330 by 132 button gets
  // 55.44, below 59.4.
  const float radius = size.y * 0.42f;
  Panel(rt->gameObject(), palette, radius, 7);
  Shine(rt->gameObject(), radius * 0.8f);
  auto* button = rt->gameObject().AddComponent<ButtonBase>();
  button->colors.pressed = {205, 200, 220, 255};
  button->colors.disabled = {170, 170, 180, 200};
  // The last argument is the rim and must match the outline width given to Panel above.
  button->txtTitle = ButtonText(rt->gameObject(), "Title", title, size.y * 0.42f, size, 7);
  return button;
}

Label* ButtonText(engine::GameObject& button, std::string name, std::string_view text, float fontSize, Vec2 size,
                  float rim) {
  Label* label = Text(button, std::move(name), text, fontSize, Color::White(), true);
  // The rounded ends take a little of the width; the text's own outline keeps it off the rim above and below.
  const float across = rim + std::max(10.0f, size.y * 0.12f), down = rim + 3;
  // Replaces the inset Text took from the panel. For a 330 by 132 button with a rim of 7, across
  // is 22.84 and down is 10, leaving about 284 by 112 for the title.
  label->rectTransform().sizeDelta = {-2 * across, -2 * down};
  label->minFontSize = std::max(fontSize * 0.7f, std::min(fontSize, TEXT_FLOOR));
  label->maxLines = 2;
  return label;
}

// Each call makes its own group, so labels that must match belong in one call. Null entries are
// skipped.
void SameTextSize(std::initializer_list<Label*> labels) {
  auto group = std::make_shared<engine::ui::TextSizeGroup>();
  for (Label* label : labels)
    if (label) label->ShareSize(group);
}

void SameTextSize(std::initializer_list<ButtonBase*> buttons) {
  auto group = std::make_shared<engine::ui::TextSizeGroup>();
  for (ButtonBase* button : buttons)
    if (engine::ui::Label* label = button ? button->txtTitle.Get() : nullptr) label->ShareSize(group);
}

Label* Ribbon(engine::GameObject& parent, Vec2 position, float width, std::string_view title, Palette palette) {
  constexpr float kHeight = 124;
  RectTransform* root = Node(parent, "Ribbon", {0.5f, 1}, position, {width, kHeight});
  const Palette tails{palette.bottom, palette.bottom};
  for (float side : {-1.0f, 1.0f}) {
    // Each tail's centre is 10 inside the band's end, so 50 of its 120 stick out. Sitting 26
    // lower, it also shows about 12 below the band.
    RectTransform* tail =
        Node(root->gameObject(), "Tail", {0.5f, 0.5f}, {side * (width * 0.5f - 10), -26}, {120, kHeight * 0.78f});
    Panel(tail->gameObject(), tails, 16, 6, false)->raycastTarget = false;
  }
  RectTransform* band = Fill(root->gameObject(), "Band");
  Panel(band->gameObject(), palette, 30, 8)->raycastTarget = false;
  Shine(band->gameObject(), 24, 0.42f);
  Label* label = Text(band->gameObject(), "Title", title, 60, Color::White(), true);
  // Widens the side margins to 30 and keeps the 8 above and below that clear the band's outline.
  label->rectTransform().sizeDelta = {-60, -16};
  return label;
}

UIBadge* Badge(engine::GameObject& parent) {
  // The centre is 10 in from the corner both ways, so the bubble overhangs the parent by 22.
  RectTransform* rt = Node(parent, "Badge", {1, 1}, {-10, -10}, {64, 64});
  Panel(rt->gameObject(), RED, 32, 5, false)->raycastTarget = false;
  auto* badge = rt->gameObject().AddComponent<UIBadge>();
  badge->txtNotification = Text(rt->gameObject(), "Count", "", 36, Color::White(), true);
  badge->Hide();
  return badge;
}

}  // namespace Tavrin::UI::Look
