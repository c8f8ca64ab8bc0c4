#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

// Records mark "absent" values with std::optional; in JSON an absent value is null.
namespace nlohmann {
template <class T>
struct adl_serializer<std::optional<T>> {
  static void to_json(json& j, const std::optional<T>& value) {
    if (value)
      j = *value;
    else
      j = nullptr;
  }
  static void from_json(const json& j, std::optional<T>& value) {
    if (j.is_null())
      value.reset();
    else
      value = j.get<T>();
  }
};
}  // namespace nlohmann

namespace engine {

/// Reads a 32-bit enumeration kept as its integer value. A value outside the
/// list throws, naming the enumeration, so a damaged record never carries it.
template <class E>
E EnumFromJson(const nlohmann::json& j, bool (*isMember)(std::int32_t), std::string_view typeName) {
  const auto value = j.get<std::int32_t>();
  if (!isMember(value)) throw std::invalid_argument(fmt::format("{0} is not a {1}", value, typeName));
  return static_cast<E>(value);
}

}  // namespace engine
