#pragma once
#include <string>
#include <string_view>

#include "engine/ui/InputField.h"

namespace Tavrin::UI::Look {

/// A white rounded text box with an ink outline: the typed text on the left,
/// the greyed `placeholder` while it is empty, and the caret.
engine::ui::InputField* InputBox(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                                 engine::Vec2 position, engine::Vec2 size, std::string_view placeholder);

}  // namespace Tavrin::UI::Look
