#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace Tavrin::Authoring {

/// JSON laid out the way the data files are: two-space indents, and objects
/// that hold only plain values (table rows) on one line. Floats read from
/// single-precision fields are written with their shortest float digits (1.01,
/// not 1.0099999904632568).
std::string TidyJson(const nlohmann::ordered_json& value);

}  // namespace Tavrin::Authoring
