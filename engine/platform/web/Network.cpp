/*
 * Reads the browser's navigator.onLine flag, turned into 1 or 0.
 */
#include <emscripten/em_asm.h>

#include "engine/platform/Network.h"

namespace engine::platform {

bool DeviceOnline() { return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0; }

}  // namespace engine::platform
