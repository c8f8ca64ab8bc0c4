/*
 * Turns the sprite map's JSON into two lookup tables, one for sprite names and one for picture
 * paths. Parse reads each section in two passes: entries with their own file or shape first, then
 * aliases, which become full copies of the entry they lead to. A later search is therefore a
 * single hash lookup. ReadEntry drops a whole entry with a warning when a field is bad, so one
 * mistake does not cost the rest of the map.
 */
#include "engine/render/SpriteMap.h"

#include <nlohmann/json.hpp>

#include <set>

#include "engine/log/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Gives -1 for anything else, which ParseHexColor tests by sign.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One entry; nothing (logged) when it is malformed. Aliases are resolved later.
std::optional<SpriteSource> ReadEntry(const std::string& key, const Json& entry) {
  if (!entry.is_object()) {
    Log::Warning("Sprite map: entry \"{0}\" is not an object", key);
    return std::nullopt;
  }
  SpriteSource source;
  if (auto it = entry.find("file"); it != entry.end() && it->is_string()) source.file = it->get<std::string>();
  if (auto it = entry.find("shape"); it != entry.end() && it->is_string()) source.shape = it->get<std::string>();
  // The two are equal when both are missing or both are set, and either is refused. A "file" or
  // "shape" that is not text was skipped above and counts as missing.
  if (source.file.empty() == source.shape.empty()) {
    Log::Warning("Sprite map: entry \"{0}\" needs exactly one of \"file\", \"shape\" or \"alias\"", key);
    return std::nullopt;
  }
  if (auto it = entry.find("tint"); it != entry.end()) {
    auto tint = it->is_string() ? ParseHexColor(it->get<std::string>()) : std::nullopt;
    if (!tint) {
      Log::Warning("Sprite map: entry \"{0}\" has a bad tint", key);
      return std::nullopt;
    }
    source.tint = *tint;
  }
  if (auto it = entry.find("colors"); it != entry.end()) {
    if (!it->is_array()) {
      Log::Warning("Sprite map: entry \"{0}\" has \"colors\" that is not a list", key);
      return std::nullopt;
    }
    // The shapes read colours by position, so a bad one rejects the entry; skipping it would shift
    // the colours after it.
    for (const Json& c : *it) {
      auto color = c.is_string() ? ParseHexColor(c.get<std::string>()) : std::nullopt;
      if (!color) {
        Log::Warning("Sprite map: entry \"{0}\" has a bad colour", key);
        return std::nullopt;
      }
      source.colors.push_back(*color);
    }
  }
  if (auto it = entry.find("aspect"); it != entry.end()) {
    // Zero is refused too: an entry that wants the file's own aspect leaves the field out.
    if (!it->is_number() || it->get<float>() <= 0) {
      Log::Warning("Sprite map: entry \"{0}\" has a bad aspect", key);
      return std::nullopt;
    }
    source.aspect = it->get<float>();
  }
  return source;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  // An even length, checked after the '#' is gone, keeps the pair read below inside the text.
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts opaque and is replaced only by eight digits: "#D08A4E" gives 208, 138, 78, 255.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

SpriteMap SpriteMap::Parse(std::string_view text) {
  SpriteMap map;
  // The last argument turns exceptions off; broken text gives a discarded value, which fails the
  // object test below.
  const Json root = Json::parse(text, nullptr, false);
  if (!root.is_object()) {
    Log::Error("Sprite map is not a JSON object; every sprite shows the placeholder");
    return map;
  }
  auto readTable = [](const Json& section, Table& table) {
    if (!section.is_object()) return;
    std::unordered_map<std::string, std::string> aliases;
    for (const auto& [key, entry] : section.items()) {
      // An alias wins over any file, shape or tint in the same entry; those are not read.
      if (entry.is_object() && entry.contains("alias") && entry["alias"].is_string()) {
        aliases[key] = entry["alias"].get<std::string>();
        continue;
      }
      if (auto source = ReadEntry(key, entry)) table[key] = std::move(*source);
    }
    // Follows the chain to a key that is not an alias. With a to b to c, both a and b get c's
    // picture. The seen set ends a loop such as a to b to a, which then finds no picture and is
    // logged.
    for (const auto& [key, first] : aliases) {
      std::string target = first;
      std::set<std::string> seen{key};
      while (aliases.count(target) && seen.insert(target).second) target = aliases.at(target);
      auto it = table.find(target);
      if (it == table.end()) {
        Log::Warning("Sprite map: alias \"{0}\" leads to no picture (\"{1}\")", key, target);
        continue;
      }
      SpriteSource copy = it->second;  // copied first: inserting may rehash
      table[key] = std::move(copy);
    }
  };
  // Each section resolves its aliases alone, so a sprite cannot be an alias of a picture path.
  if (auto it = root.find("sprites"); it != root.end()) readTable(*it, map.sprites_);
  if (auto it = root.find("pictures"); it != root.end()) readTable(*it, map.pictures_);
  return map;
}

const SpriteSource* SpriteMap::Find(const Table& table, std::string_view key) {
  auto it = table.find(key);
  return it == table.end() ? nullptr : &it->second;
}

// Aliases repeat their target's file; the set removes the duplicates and gives a sorted list.
std::vector<std::string> SpriteMap::Files() const {
  std::set<std::string> files;
  for (const Table* table : {&sprites_, &pictures_})
    for (const auto& [key, source] : *table)
      if (!source.file.empty()) files.insert(source.file);
  return {files.begin(), files.end()};
}

}  // namespace engine
