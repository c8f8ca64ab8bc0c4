#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/catalogue/RecordJson.h"

namespace Tavrin::Content {

/// The world index of a content set: its version and where each chapter file is.
struct WorldInfo {
  std::string version;
  std::int32_t versionCode = 0;           // carried, not consulted
  std::vector<std::string> chapterLinks;  // entry n - 1 is chapter n

  /// "version: {0} chapterLinks: {1}" with the number of links.
  std::string ToString() const;

  bool operator==(const WorldInfo&) const = default;
};
TAVRIN_JSON_FIELDS(WorldInfo, version, versionCode, chapterLinks)

}  // namespace Tavrin::Content
