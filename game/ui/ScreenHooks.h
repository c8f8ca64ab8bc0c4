#pragma once

namespace Tavrin::UI {

/// Points the player data's hooks (game/data/DataHooks.h) at the screen layer
/// and the analytics log: toasts, confirmations, the level-up panel and
/// analytics events. Call once at start-up.
void InstallScreenHooks();

}  // namespace Tavrin::UI
