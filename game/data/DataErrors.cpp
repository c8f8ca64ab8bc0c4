/*
 * Logs before throwing, so the mistake is on record even where the exception is caught.
 */
#include "game/data/DataErrors.h"

#include <stdexcept>

#include "engine/log/Log.h"

namespace Tavrin::Data {

void ThrowOutOfRange(const std::string& message) {
  engine::Log::Error("{0}", message);
  throw std::out_of_range(message);
}

}  // namespace Tavrin::Data
