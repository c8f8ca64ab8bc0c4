#pragma once

namespace engine::platform {

/// Whether the device says it has a network at all (the browser's online
/// state); true where the platform cannot tell.
bool DeviceOnline();

}  // namespace engine::platform
