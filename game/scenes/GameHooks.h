#pragma once

namespace Tavrin {

/// Points every hook the lower floors call upwards through (the player data's,
/// the content's and the battle's) at the floors that answer them: the screens,
/// the lobby, the sound and the analytics log. The game's start calls it once,
/// before the first scene loads; unwired, each hook keeps its quiet default.
void InstallGameHooks();

}  // namespace Tavrin
