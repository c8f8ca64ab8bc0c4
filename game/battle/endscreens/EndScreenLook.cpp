/*
 * Holds the building blocks that end screens are put together from. Root makes the hidden
 * full-screen layer with its backdrop, Card the panel on it, and Icon and Caption the contents,
 * each under the parent it is given. They keep no state, so a caller nests them by passing on the
 * object that the previous call returned.
 */
#include "game/battle/endscreens/EndScreenLook.h"

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"

namespace Tavrin::GamePlay::EndScreenLook {

namespace Look = UI::Look;

engine::GameObject& Root(engine::GameObject& parent, std::string name, engine::Color backdrop) {
  engine::ui::RectTransform* root = Look::Fill(parent, std::move(name));
  root->gameObject().SetActive(false);
  engine::ui::RectTransform* dim = Look::Node(root->gameObject(), "Dim", {0.5f, 0.5f}, {}, {3000, 4400});
  auto* image = dim->gameObject().AddComponent<engine::ui::Image>();
  image->type = engine::ui::ImageType::Sliced;
  image->shape = engine::ShapeStyle::Solid(backdrop);  // it also keeps the pointer off the battlefield
  return root->gameObject();
}

engine::GameObject& Card(engine::GameObject& root, engine::Vec2 size, float y, Look::Palette palette) {
  engine::ui::RectTransform* card = Look::Node(root, "Card", {0.5f, 0.5f}, {0, y}, size);
  Look::Panel(card->gameObject(), palette, 64, 10);
  Look::Shine(card->gameObject(), 50, 0.12f);
  return card->gameObject();
}

engine::ui::Image& Icon(engine::GameObject& parent, std::string name, std::string sprite, engine::Vec2 anchor,
                        engine::Vec2 position, engine::Vec2 size) {
  auto* image =
      Look::Node(parent, std::move(name), anchor, position, size)->gameObject().AddComponent<engine::ui::Image>();
  image->sprite = std::move(sprite);
  image->preserveAspect = true;
  // Without this a picture placed on a button would catch the clicks meant for the button.
  image->raycastTarget = false;
  return *image;
}

engine::ui::Label& Caption(engine::GameObject& parent, std::string name, std::string_view text, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color,
                           bool outlined) {
  // The position and size belong to this box, while the caller gets the label inside it; to move a
  // caption later, move the box.
  engine::ui::RectTransform* box = Look::Node(parent, std::move(name), anchor, position, size);
  return *Look::Text(box->gameObject(), "Text", text, fontSize, color, outlined);
}

std::string WithIcon(std::string_view icon, std::string_view title) {
  // The icon name goes into the tag as it stands, so it must be the plain sprite name, such as
  // gem.
  return fmt::format("<sprite name={0}> {1}", icon, title);
}

}  // namespace Tavrin::GamePlay::EndScreenLook
