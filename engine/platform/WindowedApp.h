#pragma once
#include <functional>
#include <optional>

#include "engine/app/AppOptions.h"
#include "engine/core/Engine.h"

namespace engine::platform {

/// Runs the game in this platform's window with its frame loop: to the end on
/// the desktop; in the browser the loop goes on after this returns, one frame
/// each time the page is drawn. Nothing when no window could be opened.
std::optional<int> RunWindowed(const AppOptions& options, const std::function<void(Engine&)>& startGame);

}  // namespace engine::platform
