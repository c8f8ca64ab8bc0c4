#pragma once
#include <filesystem>
#include <string>

namespace Tavrin::Authoring {

/// The JSON inside any content file, laid out for reading: shipped or
/// persistent, chunked or enciphered whole. Throws when it does not decipher.
std::string InspectContentFile(const std::filesystem::path& file);

}  // namespace Tavrin::Authoring
