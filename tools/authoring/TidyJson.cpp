/*
 * Lays out JSON for data files that people read: nested values are indented by two spaces per
 * depth, while objects and arrays that hold only scalars mostly fit on one line. The writer
 * recurses through the value and appends to one string, which ends in a line break.
 */
#include "tools/authoring/TidyJson.h"

#include <charconv>

namespace Tavrin::Authoring {
namespace {

// Floating-point values are narrowed to float to get their shortest text: 0.1f, held as the double
// 0.10000000149011612, is written as 0.1. Other values keep the library's own text.
std::string Scalar(const nlohmann::ordered_json& v) {
  if (!v.is_number_float()) return v.dump();
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(v.get<double>()));
  std::string text(buffer, end);
  // 2 becomes 2.0, while 1e+20 already reads as a float and stays.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";  // keep it a float in the file
  return text;
}

bool IsFlat(const nlohmann::ordered_json& v) {
  for (const auto& item : v)
    if (item.is_structured()) return false;
  return true;
}

void Write(const nlohmann::ordered_json& v, int indent, std::string& out) {
  const std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
  const std::string inner(static_cast<std::size_t>(indent + 1) * 2, ' ');
  if (v.is_object()) {
    if (v.empty()) {
      out += "{}";
      return;
    }
    // The outermost object is spread over lines even when flat; a flat one below it, such as a
    // level row, takes a single line.
    if (IsFlat(v) && indent > 0) {
      out += "{";
      bool first = true;
      for (const auto& item : v.items()) {
        out += first ? "" : ", ";
        // Dumping the key as a JSON string adds its quotes and escapes.
        out += nlohmann::ordered_json(item.key()).dump() + ": " + Scalar(item.value());
        first = false;
      }
      out += "}";
      return;
    }
    out += "{\n";
    bool first = true;
    for (const auto& item : v.items()) {
      out += first ? "" : ",\n";
      out += inner + nlohmann::ordered_json(item.key()).dump() + ": ";
      Write(item.value(), indent + 1, out);
      first = false;
    }
    out += "\n" + pad + "}";
  } else if (v.is_array()) {
    if (v.empty()) {
      out += "[]";
      return;
    }
    if (IsFlat(v)) {
      out += "[";
      for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + Scalar(v[i]);
      out += "]";
      return;
    }
    out += "[\n";
    for (std::size_t i = 0; i < v.size(); ++i) {
      out += (i ? ",\n" : "") + inner;
      Write(v[i], indent + 1, out);
    }
    out += "\n" + pad + "]";
  } else {
    out += Scalar(v);
  }
}

}  // namespace

std::string TidyJson(const nlohmann::ordered_json& value) {
  std::string out;
  Write(value, 0, out);
  out += "\n";
  return out;
}

}  // namespace Tavrin::Authoring
