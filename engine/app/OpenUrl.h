#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Opens a web address in the platform's browser. Only http and https
/// addresses are opened; anything else is logged and refused. False when
/// refused or when the platform could not open it.
bool OpenUrl(std::string_view url);

/// Replaces what opens addresses (tests; none restores the system browser).
/// Returns the one it replaces.
using UrlOpener = std::function<bool(const std::string&)>;
UrlOpener SetUrlOpener(UrlOpener opener);

}  // namespace engine
