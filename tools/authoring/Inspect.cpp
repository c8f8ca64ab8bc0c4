#include "tools/authoring/Inspect.h"

#include <nlohmann/json.hpp>

#include "game/content/AES.h"
#include "game/content/Files.h"

namespace Tavrin::Authoring {

using Ossel::AESEncryption::AES;

std::string InspectContentFile(const std::filesystem::path& file) {
  std::string text;
  try {
    text = AES::DecipherFile(file);  // persistent files, and any file up to one chunk
  } catch (const std::exception&) {
    // A file enciphered whole that is longer than one chunk.
    if (std::filesystem::file_size(file) <= AES::decryptSize) throw;
    text = AES::DecipherWhole(Content::ReadFileBytes(file));
  }
  return nlohmann::ordered_json::parse(text).dump(2);
}

}  // namespace Tavrin::Authoring
