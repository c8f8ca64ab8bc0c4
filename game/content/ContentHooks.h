#pragma once

namespace Tavrin::Content {

/// Wires the content side into the player data's start-up load: the chapter
/// catalogue (IELoadWorldData with the remote "world_data_version" and the
/// basic record's saved pair) and the remote starter amounts. InstallGameHooks
/// calls it.
void InstallContentHooks();

}  // namespace Tavrin::Content
