#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/scenes/GamePlayLayout.h"

namespace Tavrin::Scenes {

/// Small builders for the battle's interface: bright rounded panels, outlined
/// text that stays readable over the field, round buttons and bars.
namespace hud {

/// A child laid out by a HUD place (anchor and pivot at the same point).
engine::ui::RectTransform& Place(engine::GameObject& parent, std::string name, const HudPlace& place);
/// A child covering its parent, inset by `inset` pixels on every side.
engine::ui::RectTransform& Fill(engine::GameObject& parent, std::string name, float inset = 0);

/// A rounded panel with a vertical gradient and an outline; it takes no taps.
engine::ui::Image& Panel(engine::ui::RectTransform& rect, engine::Color top, engine::Color bottom,
                         engine::Color outline, float radius, float outlineWidth = 5);
/// A picture of the sprite map, kept in proportion.
engine::ui::Image& Picture(engine::ui::RectTransform& rect, std::string sprite);
/// Outlined text centred in its rectangle.
engine::ui::Label& Text(engine::ui::RectTransform& rect, std::string text, float size, engine::Color color,
                        bool bold = true);
/// A round-cornered button with a label.
engine::ui::Button& Button(engine::GameObject& parent, std::string name, const HudPlace& place, std::string text,
                           engine::Color top, engine::Color bottom);
/// A bar: a dark track and a coloured fill that a slider sets (no taps).
engine::ui::Slider& Bar(engine::ui::RectTransform& rect, engine::Color fill, engine::ui::Image** fillImage = nullptr);

}  // namespace hud
}  // namespace Tavrin::Scenes
