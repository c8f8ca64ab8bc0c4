#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::UI {
class ButtonBase;
class UIBadge;
}  // namespace Tavrin::UI

namespace Tavrin::UI::Look {

/// The two ends of a top-to-bottom gradient.
struct Palette {
  engine::Color top;
  engine::Color bottom;
};

/// The smallest text the game draws, in canvas pixels (a third of a finger's
/// width on a phone): labels shrink to fit down to their kind's floor, never below this.
inline constexpr float TEXT_FLOOR = 26;

/// Endless idle animations (a pulsing button, a hero breathing) move this many times a
/// second: as smooth to the eye as every frame, and a still screen is drawn a quarter as
/// often as at the full frame rate.
inline constexpr float IDLE_STEPS_PER_SECOND = 30;

// The game's bright cartoon colours. Every piece gets the same thick ink outline.
inline constexpr engine::Color INK{46, 40, 78, 255};
inline constexpr engine::Color SHADOW{20, 16, 40, 110};
inline constexpr Palette CREAM{{255, 252, 242, 255}, {255, 226, 178, 255}};
inline constexpr Palette SKY{{236, 248, 255, 255}, {178, 218, 255, 255}};
inline constexpr Palette GREEN{{150, 236, 84, 255}, {52, 170, 62, 255}};
inline constexpr Palette BLUE{{104, 204, 255, 255}, {38, 118, 232, 255}};
inline constexpr Palette RED{{255, 128, 104, 255}, {218, 48, 66, 255}};
inline constexpr Palette ORANGE{{255, 214, 84, 255}, {255, 142, 30, 255}};
inline constexpr Palette PURPLE{{196, 140, 255, 255}, {116, 62, 214, 255}};
inline constexpr Palette GREY{{222, 224, 236, 255}, {150, 154, 178, 255}};

/// Puts a canvas on the object whose sorting order counts from the start
/// (a canvas reads its order when it is enabled).
engine::ui::Canvas* SortedCanvas(engine::GameObject& object, int sortingOrder);

/// A child rectangle anchored at one point of the parent (0..1 each way),
/// its centre `position` away from that point.
engine::ui::RectTransform* Node(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                                engine::Vec2 position, engine::Vec2 size);
/// A child covering the parent exactly.
engine::ui::RectTransform* Fill(engine::GameObject& parent, std::string name);

/// Makes the object an engine-drawn rounded panel: gradient, ink outline, drop shadow.
engine::ui::Image* Panel(engine::GameObject& object, Palette palette, float radius, float outline = 8,
                         bool shadow = true);
/// A glossy band over the top part of a panel or button, so it looks rounded.
engine::ui::Image* Shine(engine::GameObject& parent, float radius, float heightShare = 0.45f);
/// The full-screen dark backdrop behind a dialog; it takes the pointer so the screen below does not.
engine::ui::Image* Dim(engine::GameObject& parent);

/// A label covering the parent (inside its rim when it is a panel): bold, centred, shrinking
/// to fit, with an ink outline when `outlined`.
engine::ui::Label* Text(engine::GameObject& parent, std::string name, std::string_view text, float fontSize,
                        engine::Color color, bool outlined);

/// The text of a button of `size` whose outline is `rim` wide: clear of the rim and the rounded
/// ends, and fitted by the rule for buttons: one line, shrinking to 70 % of its size at most,
/// then two lines, breaking only between words.
engine::ui::Label* ButtonText(engine::GameObject& button, std::string name, std::string_view text, float fontSize,
                              engine::Vec2 size, float rim);
/// Draws the titles of buttons of one kind shown together at one size: the size the longest
/// of them needs, so the row does not look uneven.
void SameTextSize(std::initializer_list<ButtonBase*> buttons);
void SameTextSize(std::initializer_list<engine::ui::Label*> labels);

/// A big cartoon button with a title label (its txtTitle).
ButtonBase* Button(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                   engine::Vec2 size, std::string_view title, Palette palette);

/// A title ribbon across the top of a dialog, with folded tails at both ends.
engine::ui::Label* Ribbon(engine::GameObject& parent, engine::Vec2 position, float width, std::string_view title,
                          Palette palette);

/// A count bubble in the top-right corner of `parent` (hidden until it has a count).
UIBadge* Badge(engine::GameObject& parent);

}  // namespace Tavrin::UI::Look
