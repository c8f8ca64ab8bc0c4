#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::GamePlay::EndScreenLook {

/// An end screen's root: covers the screen, inactive, with a dark backdrop
/// big enough to cover it even while the screen pops in from smaller.
engine::GameObject& Root(engine::GameObject& parent, std::string name, engine::Color backdrop);
/// The screen's card, centred `y` above the screen's middle.
engine::GameObject& Card(engine::GameObject& root, engine::Vec2 size, float y, UI::Look::Palette palette);
/// A picture that does not take the pointer.
engine::ui::Image& Icon(engine::GameObject& parent, std::string name, std::string sprite, engine::Vec2 anchor,
                        engine::Vec2 position, engine::Vec2 size);
/// A line of text in a box of its own.
engine::ui::Label& Caption(engine::GameObject& parent, std::string name, std::string_view text, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color,
                           bool outlined);
/// "<sprite name={icon}> {title}" for button titles.
std::string WithIcon(std::string_view icon, std::string_view title);

}  // namespace Tavrin::GamePlay::EndScreenLook
