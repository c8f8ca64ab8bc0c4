#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

class Input;

/// Where a tap on the control named `path` lands (its centre, canvas pixels,
/// engine convention), or why it cannot: no active control has that path or
/// name, several do, it is not interactable, its centre is off the screen, or
/// something else (a popup, a panel) would take the pointer there. Scripts and
/// the browser's automation tap through this one rule.
std::variant<Vec2, std::string> FindTapPoint(std::string_view path, const Input& input);

}  // namespace engine
