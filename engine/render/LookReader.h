#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/log/Log.h"
#include "engine/render/BurstLook.h"

// Reading the looks files under Resources/Looks: sections of named looks, where a slip of the designer costs
// only the look it is in, logged with the file and the whole path of the value.
namespace engine::looks {

using Json = nlohmann::json;

/// A value of the wrong kind, named by its member (empty: the look itself).
struct BadField : std::runtime_error {
  BadField(std::string_view key, const std::string& why) : std::runtime_error(why), field(key) {}
  std::string field;
};

// Each reader keeps the default when the member is absent and throws BadField on a value of the wrong kind.
void Read(const Json& j, std::string_view key, float& out);
void Read(const Json& j, std::string_view key, int& out);
void Read(const Json& j, std::string_view key, bool& out);
void Read(const Json& j, std::string_view key, std::string& out);
void Read(const Json& j, std::string_view key, Color& out);
/// "#RRGGBB" or "#RRGGBBAA".
Color ToColor(const Json& j, std::string_view key);

/// Every member of a burst.
void ReadLook(const Json& j, BurstLook& look);
/// A look that is a colour alone.
void ReadLook(const Json& j, Color& color);

template <class Section, class T>
using Entry = std::pair<std::string_view, T Section::*>;

/// Reads one look with `read`; a bad one is logged ("{source}: {section}.{name}.{field}: why") and left plain.
template <class T, class Reader>
void ReadEntry(const Json& j, T& out, Reader read, std::string_view source, std::string_view section,
               std::string_view name) {
  try {
    if (!j.is_object() && !std::is_same_v<T, Color>) throw BadField("", j.dump() + " is not a JSON object");
    T look{};
    read(j, look);
    out = std::move(look);
  } catch (const BadField& e) {
    const std::string field = e.field.empty() ? "" : "." + e.field;
    Log::Error("{0}: {1}.{2}{3}: {4}; it is drawn plain", source, section, name, field, e.what());
    out = T{};
  }
}

/// Reads the object `key` of `file` into `section`, one look per name of `names`. A name the file leaves out,
/// one it has that is not in the list (a typo) and a bad look are each logged; the rest load.
template <class Section, class T, std::size_t N, class Reader>
void ReadSection(const Json& file, std::string_view source, std::string_view key, Section& section,
                 const Entry<Section, T> (&names)[N], Reader read) {
  const auto found = file.find(key);
  const Json empty = Json::object();
  const Json& j = found != file.end() && found->is_object() ? *found : empty;
  for (const auto& [name, field] : names) {
    const auto it = j.find(name);
    if (it == j.end())
      Log::Error("{0}: {1}.{2} is missing; it is drawn plain", source, key, name);
    else
      ReadEntry(*it, section.*field, read, source, key, name);
  }
  for (const auto& [name, value] : j.items()) {
    bool known = false;
    for (const auto& entry : names) known = known || entry.first == name;
    if (!known) Log::Error("{0}: {1}.{2} is not a look it knows", source, key, name);
  }
}

/// The file's JSON object, or nothing (logged, with `fallback` saying what is drawn instead).
std::optional<Json> ParseFile(std::string_view text, std::string_view source, std::string_view fallback);

}  // namespace engine::looks
