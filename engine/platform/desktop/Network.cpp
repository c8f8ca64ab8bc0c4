#include "engine/platform/Network.h"

namespace engine::platform {

// A desktop cannot say; the game's own reachability check connects to find out.
bool DeviceOnline() { return true; }

}  // namespace engine::platform
