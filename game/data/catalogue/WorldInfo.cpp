/*
 * Sums up the index in one line, counting the chapter links instead of listing them.
 */
#include "game/data/catalogue/WorldInfo.h"

#include <fmt/format.h>

namespace Tavrin::Content {

std::string WorldInfo::ToString() const {
  return fmt::format("version: {0} chapterLinks: {1}", version, chapterLinks.size());
}

}  // namespace Tavrin::Content
