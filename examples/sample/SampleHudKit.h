#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace engine::sample {

// The sample interface's few looks, built from plain canvas pieces.
inline constexpr Color INK{46, 40, 78, 255};

/// A rect of `size` whose centre sits `position` away from the `anchor` point of the parent.
ui::RectTransform& Node(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
/// A rounded panel with a top-to-bottom gradient, an ink outline and a soft drop shadow.
ui::Image& Panel(GameObject& object, Color top, Color bottom, float radius, float outline = 5);
/// A sprite kept in its own proportions.
ui::Image& Picture(GameObject& parent, std::string_view sprite, Vec2 anchor, Vec2 position, float size);
/// A round plate of one colour; its fillAmount makes it a pie.
ui::Image& Disc(GameObject& parent, std::string name, Vec2 position, float diameter, Color color);
/// Bold text over the whole parent, with an ink outline and shadow so it reads over busy art.
ui::Label& Text(GameObject& parent, std::string_view text, float fontSize, Color color);

}  // namespace engine::sample
