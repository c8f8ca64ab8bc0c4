/*
 * Turns JSON members into typed values for a look. The Read overloads leave the caller's value
 * alone when a member is absent and throw BadField when its kind is wrong; ReadEntry catches that,
 * so one bad value costs one look. ParseFile does not pass parse errors on as exceptions: it logs
 * them and returns nothing.
 */
#include "engine/render/LookReader.h"

#include "engine/render/SpriteMap.h"

namespace engine::looks {

void Read(const Json& j, std::string_view key, float& out) {
  const auto it = j.find(key);
  if (it == j.end()) return;
  // Whole numbers pass as well, so both 3 and 3.5 are accepted.
  if (!it->is_number()) throw BadField(key, it->dump() + " is not a number");
  out = it->get<float>();
}

void Read(const Json& j, std::string_view key, int& out) {
  const auto it = j.find(key);
  if (it == j.end()) return;
  // Stricter than the float reader: 3.0 is refused, because the JSON library keeps it as a
  // floating-point value.
  if (!it->is_number_integer()) throw BadField(key, it->dump() + " is not a whole number");
  out = it->get<int>();
}

void Read(const Json& j, std::string_view key, bool& out) {
  const auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_boolean()) throw BadField(key, it->dump() + " is not true or false");
  out = it->get<bool>();
}

void Read(const Json& j, std::string_view key, std::string& out) {
  const auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_string()) throw BadField(key, it->dump() + " is not a text");
  out = it->get<std::string>();
}

Color ToColor(const Json& j, std::string_view key) {
  // A value that is not a string becomes nullopt, so it meets the same error as a text that
  // ParseHexColor turns down.
  const auto color = j.is_string() ? ParseHexColor(j.get<std::string>()) : std::nullopt;
  if (!color) throw BadField(key, j.dump() + " is not a colour (\"#RRGGBB\" or \"#RRGGBBAA\")");
  return *color;
}

void Read(const Json& j, std::string_view key, Color& out) {
  const auto it = j.find(key);
  if (it != j.end()) out = ToColor(*it, key);
}

void ReadLook(const Json& j, BurstLook& look) {
  Read(j, "count", look.count);
  Read(j, "speed", look.speed);
  Read(j, "speedVariation", look.speedVariation);
  Read(j, "lifetime", look.lifetime);
  Read(j, "size", look.size);
  Read(j, "endSize", look.endSize);
  Read(j, "direction", look.direction);
  Read(j, "spread", look.spread);
  Read(j, "gravity", look.gravity);
  Read(j, "color", look.color);
  Read(j, "endColor", look.endColor);
  Read(j, "sprite", look.sprite);
}

// The look is the value itself, so there is no member to name; with an empty key ReadEntry logs
// the path without a field.
void ReadLook(const Json& j, Color& color) { color = ToColor(j, ""); }

std::optional<Json> ParseFile(std::string_view text, std::string_view source, std::string_view fallback) {
  Json file;
  try {
    file = Json::parse(text);
  } catch (const Json::exception& e) {
    Log::Error("{0}: {1}; {2}", source, e.what(), fallback);
    return std::nullopt;
  }
  // Text such as [] or 5 parses without an error, but has no named sections to look up.
  if (!file.is_object()) {
    Log::Error("{0}: not a JSON object; {1}", source, fallback);
    return std::nullopt;
  }
  return file;
}

}  // namespace engine::looks
