#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Lets string-keyed tables be searched with a string_view, without a copy.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class T>
using StringTable = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

/// Where a named picture comes from: a file under Resources/Sprites/ (SVG or
/// PNG), or a shape the engine draws itself ("wall", "arrow", "chest", ...).
struct SpriteSource {
  std::string file;             // relative to Resources/Sprites/, e.g. "twemoji/1fa99.svg"
  std::string shape;            // set instead of file
  std::vector<Color> colors;    // the shape's colours, in the shape's own order
  Color tint = Color::White();  // multiplies every draw (one file, several looks)
  float aspect = 0;             // width / height; 0 takes the file's own

  bool IsShape() const { return !shape.empty(); }
};

/// The game's sprite names and picture paths mapped to pictures, read from
/// Resources/Sprites/sprites.json, so an artist's files replace the stand-ins
/// without code changes:
///   { "sprites":  { "coin": {"file": "twemoji/1fa99.svg"},
///                   "gold": {"alias": "coin"},
///                   "key_bronze": {"file": "twemoji/1f5dd.svg", "tint": "#D08A4E"},
///                   "wall": {"shape": "wall", "aspect": 5, "colors": ["#C98B52", "#7A4A25"]} },
///     "pictures": { "Sprites/Chapter1": {"shape": "gradient", "colors": ["#8FD3FF", "#3E9B4F"]} } }
/// "pictures" stands in for picture files loaded by path that do not exist.
class SpriteMap {
 public:
  /// Reads the map; bad entries are logged with their name and left out, and
  /// text that is not a JSON object gives an empty map (logged).
  static SpriteMap Parse(std::string_view json);

  const SpriteSource* FindSprite(std::string_view name) const { return Find(sprites_, name); }
  const SpriteSource* FindPicture(std::string_view path) const { return Find(pictures_, path); }
  std::size_t SpriteCount() const { return sprites_.size(); }
  /// Every file the map refers to (for the build's art copy and for checks).
  std::vector<std::string> Files() const;

 private:
  using Table = StringTable<SpriteSource>;
  static const SpriteSource* Find(const Table& table, std::string_view key);
  Table sprites_;
  Table pictures_;
};

/// "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out); nothing for other text.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
