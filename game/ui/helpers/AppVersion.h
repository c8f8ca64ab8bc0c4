#pragma once
#include <string>

namespace Tavrin::Helpers {

/// The game's version ("0.1.0"), as the build names it.
std::string AppVersion();

}  // namespace Tavrin::Helpers
