#pragma once

namespace Tavrin::UI {

/// Points the player data's hooks (game/data/DataHooks.h) at the screen layer:
/// toasts, confirmations and the level-up panel. InstallGameHooks calls it.
void InstallScreenHooks();

}  // namespace Tavrin::UI
