#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Tavrin::Services {

/// Why `address` may not be used for the service setting `setting`, or nothing
/// when it may. Only https:// addresses are taken, and http:// ones on this
/// machine (127.0.0.1, localhost, [::1]) so tests can run a local server. An
/// empty address is fine: it switches the service off.
std::optional<std::string> RefuseServiceAddress(std::string_view setting, std::string_view address);

}  // namespace Tavrin::Services
