#pragma once
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

// How the authored tables map to JSON: each record lists its fields once, by
// the names the data files use, and reading is strict (whole numbers for
// integers, known fields only) so an authoring slip fails loudly with the path
// of the field instead of turning into a quiet zero.
namespace Tavrin::Data {

/// A data file that does not fit its table. what() is "path: reason", the path
/// naming the field ("items[2].data.weaponType: 7 is not a WeaponType").
class TableFormatError : public std::runtime_error {
 public:
  TableFormatError(std::string path, std::string reason);
  const std::string& path() const { return path_; }
  const std::string& reason() const { return reason_; }
  /// The same error seen from the record holding `segment` ("items", "[2]").
  TableFormatError Within(std::string_view segment) const;
  /// Any failure while reading `segment`, as a TableFormatError with its path.
  static TableFormatError From(std::string_view segment, const std::exception& error);

 private:
  std::string path_;
  std::string reason_;
};

/// A table record lists its fields for both directions:
///   template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
///     visit("level", self.level); visit("hp", self.hp); ... }
/// A field missing from a file keeps its default.
template <class T>
concept TableRecord = requires(T& record) {
  T::Fields(record, [](std::string_view, auto&) {});
};

namespace TableJson {

/// The value as it stands in the file, cut short for error messages.
std::string Shown(const nlohmann::json& j);
std::string ColorToText(engine::Color color);          // "#RRGGBBAA"
engine::Color ColorFromText(const nlohmann::json& j);  // "#RRGGBB" or "#RRGGBBAA"; throws otherwise

template <class T>
void Read(const nlohmann::json& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) throw std::invalid_argument("expected true or false, got " + Shown(j));
    out = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) throw std::invalid_argument("expected a whole number, got " + Shown(j));
    const auto value = j.get<std::int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) throw std::invalid_argument("number out of range: " + Shown(j));
    out = static_cast<T>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) throw std::invalid_argument("expected a number, got " + Shown(j));
    out = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) throw std::invalid_argument("expected text, got " + Shown(j));
    out = j.get<std::string>();
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    out = ColorFromText(j);
  } else if constexpr (requires(T & v) { v.push_back(typename T::value_type{}); }) {
    if (!j.is_array()) throw std::invalid_argument("expected a list, got " + Shown(j));
    out.clear();
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      typename T::value_type item{};
      try {
        Read(j[i], item);
      } catch (const std::exception& e) {
        throw TableFormatError::From("[" + std::to_string(i) + "]", e);
      }
      out.push_back(std::move(item));
    }
  } else {
    j.get_to(out);  // records, enumerations and reward items bring their own from_json
  }
}

template <class T>
nlohmann::json Write(const T& value) {
  if constexpr (std::is_same_v<T, engine::Color>) {
    return ColorToText(value);
  } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : value) list.push_back(Write(item));
    return list;
  } else {
    return nlohmann::json(value);
  }
}

}  // namespace TableJson

template <TableRecord T>
void from_json(const nlohmann::json& j, T& record) {
  if (!j.is_object()) throw TableFormatError("", "expected an object, got " + TableJson::Shown(j));
  std::vector<std::string_view> names;
  T::Fields(record, [&](std::string_view name, auto& field) {
    names.push_back(name);
    const auto it = j.find(std::string(name));
    if (it == j.end()) return;
    try {
      TableJson::Read(*it, field);
    } catch (const std::exception& e) {
      throw TableFormatError::From(name, e);
    }
  });
  for (const auto& item : j.items())
    if (std::find(names.begin(), names.end(), item.key()) == names.end())
      throw TableFormatError("", "unknown field \"" + item.key() + "\"");
}

template <TableRecord T>
void to_json(nlohmann::json& j, const T& record) {
  j = nlohmann::json::object();
  T::Fields(record, [&](std::string_view name, const auto& field) { j[std::string(name)] = TableJson::Write(field); });
}

}  // namespace Tavrin::Data
