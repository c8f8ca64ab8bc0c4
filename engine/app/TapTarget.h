#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/ActiveControls.h"

namespace engine {

class Input;

/// Why a tap on the control's centre would not reach it: the centre is off
/// the screen, or something else (a popup, a panel) takes the pointer there,
/// or nothing does (its canvas is hidden). Nothing when the tap reaches it.
std::optional<std::string> WhyOutOfReach(const ui::ControlInfo& control, const Input& input);

/// The active controls a tap reaches (ui::ActiveControls less those
/// WhyOutOfReach turns away), sorted by path: what --dump-ui and the
/// browser's automation list, so every path listed can be tapped unless it
/// says it is not interactable.
std::vector<ui::ControlInfo> ReachableControls(const Input& input);

/// Where a tap on the control named `path` lands (its centre, canvas pixels,
/// engine convention), or why it cannot: no active control has that path or
/// name, several within reach do, it is not interactable, or it is out of
/// reach (WhyOutOfReach). Scripts and the browser's automation tap through
/// this one rule.
std::variant<Vec2, std::string> FindTapPoint(std::string_view path, const Input& input);

}  // namespace engine
