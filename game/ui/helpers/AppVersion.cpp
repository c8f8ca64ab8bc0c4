/*
 * Hands the build's TAVRIN_VERSION value to callers as a string.
 */
#include "game/ui/helpers/AppVersion.h"

namespace Tavrin::Helpers {

std::string AppVersion() { return TAVRIN_VERSION; }

}  // namespace Tavrin::Helpers
