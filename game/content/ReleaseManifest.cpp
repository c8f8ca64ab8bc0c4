/*
 * Builds, reads and applies the list that a release's downloads are checked against. Parse turns
 * downloaded text into entries; the caller must then set `link`, because Refuse takes its folder
 * to turn a file's address into the name it looks up. Describe and Refuse both digest through Hex,
 * so digests are compared as plain text.
 */
#include "game/content/ReleaseManifest.h"

#include <fmt/format.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/crypto/Hash.h"
#include "engine/storage/StoredCheck.h"

namespace Tavrin::Content {
namespace {

std::string Hex(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) text += fmt::format("{0:02x}", b);
  return text;
}

// Keeps the closing slash: "r/5/world.json" gives "r/5/", so a name can be appended directly and
// "r/55/1.json" does not pass as being inside. Without a slash the result is empty. The view
// points into the caller's text.
std::string_view FolderOf(std::string_view link) {
  const auto slash = link.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : link.substr(0, slash + 1);
}

}  // namespace

std::string ReleaseManifest::LinkBeside(std::string_view indexLink) {
  return std::string(FolderOf(indexLink)) + std::string(FILE_NAME);
}

ReleaseFile ReleaseManifest::Describe(std::string name, std::span<const std::uint8_t> bytes) {
  return ReleaseFile{std::move(name), bytes.size(), Hex(engine::crypto::Sha256(bytes))};
}

ReleaseManifest ReleaseManifest::Parse(std::string_view text) {
  const auto json = engine::stored::ParseOutside(text);
  // `json` is const, and the const operator[] of nlohmann::json must not be given a missing key,
  // so `contains` comes first in each of these conditions.
  if (!json.is_object() || !json.contains("files") || !json["files"].is_array())
    throw std::runtime_error("the manifest is not a JSON object with a list of files");
  ReleaseManifest manifest;
  if (json.contains("version") && json["version"].is_string()) manifest.version = json["version"];
  for (const auto& f : json["files"]) {
    if (!f.is_object() || !f.contains("name") || !f["name"].is_string() || !f.contains("size") ||
        !f["size"].is_number_unsigned() || !f.contains("sha256") || !f["sha256"].is_string() ||
        f["sha256"].get_ref<const std::string&>().size() != 64)
      throw std::runtime_error("a manifest entry lacks its name, size or SHA-256");
    std::string digest = f["sha256"];
    // Refuse compares with Hex's lower-case output, so upper-case digits would make it turn down a
    // good file. std::tolower needs the cast because a negative char is undefined there.
    for (char& c : digest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    manifest.files.push_back({f["name"], f["size"], std::move(digest)});
  }
  return manifest;
}

std::string ReleaseManifest::ToJsonText() const {
  // The ordered variant keeps members as inserted; plain json would sort them by key.
  nlohmann::ordered_json json;
  json["version"] = version;
  json["files"] = nlohmann::ordered_json::array();
  for (const ReleaseFile& f : files) {
    nlohmann::ordered_json entry;
    entry["name"] = f.name;
    entry["size"] = f.size;
    entry["sha256"] = f.sha256;
    json["files"].push_back(std::move(entry));
  }
  return json.dump(2) + "\n";
}

std::optional<std::string> ReleaseManifest::Refuse(std::string_view fileLink,
                                                   std::span<const std::uint8_t> bytes) const {
  const std::string_view folder = FolderOf(link);
  // An unset `link` gives an empty folder, which every address starts with, so it is refused
  // separately.
  if (folder.empty() || !fileLink.starts_with(folder))
    return fmt::format("{0} is not in the release at {1}", fileLink, folder);
  const std::string_view name = fileLink.substr(folder.size());
  for (const ReleaseFile& f : files) {
    if (f.name != name) continue;
    // The size goes first: it costs nothing, while the digest reads all the bytes.
    if (f.size != bytes.size())
      return fmt::format("{0} has {1} bytes where the manifest says {2}", name, bytes.size(), f.size);
    if (f.sha256 != Hex(engine::crypto::Sha256(bytes)))
      return fmt::format("{0} does not match its SHA-256 in the manifest", name);
    return std::nullopt;
  }
  return fmt::format("{0} is not listed in the manifest", name);
}

std::uint64_t ReleaseManifest::TotalBytes() const {
  std::uint64_t total = 0;
  for (const ReleaseFile& f : files) total += f.size;
  return total;
}

}  // namespace Tavrin::Content
