#pragma once
#include "engine/resources/Prefab.h"

namespace Tavrin::Debug {

/// The debug panel's template ("Prefabs/UI/Panel_Debug").
engine::Prefab DebugPanelTemplate();

}  // namespace Tavrin::Debug
