#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Tavrin {
/// The JSON type content files are written with: members keep the records'
/// declaration order, and floats are single precision, as the records hold
/// them, so they print short (0.63, not 0.6299999952316284).
using ContentJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
}  // namespace Tavrin

// Maps a record's public fields to JSON members of the same names, in the order
// given, for any nlohmann json type (ContentJson when writing content files).
// Reading leaves a missing member at the record's default; a member of the
// wrong type throws.
// clang-format off
#define TAVRIN_JSON_FIELDS(Type, ...)                                                            \
  template <class BasicJsonType>                                                                 \
    requires nlohmann::detail::is_basic_json<BasicJsonType>::value                               \
  void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {                    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                     \
  }                                                                                              \
  template <class BasicJsonType>                                                                 \
    requires nlohmann::detail::is_basic_json<BasicJsonType>::value                               \
  void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {                  \
    const Type nlohmann_json_default_obj{};                                                      \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))      \
  }
// clang-format on
