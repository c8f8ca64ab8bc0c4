#include "game/data/catalogue/WorldInfo.h"

#include <fmt/format.h>

#include "game/content/AES.h"

namespace Tavrin::Content {

std::string WorldInfo::ToString() const {
  return fmt::format("version: {0} chapterLinks: {1}", version, chapterLinks.size());
}

std::filesystem::path WorldInfo::SaveToFile(const std::filesystem::path& path) const {
  return Ossel::AESEncryption::AES::SaveWorldInfoToLocal(*this, path);
}

}  // namespace Tavrin::Content
