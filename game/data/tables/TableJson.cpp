/*
 * Builds the errors and colour conversions used by the strict table reading. A failure deep in a
 * file starts with a reason and gains one path segment at each enclosing level on its way up, so
 * the path grows from the innermost field outwards.
 */
#include "game/data/tables/TableJson.h"

#include <fmt/format.h>

#include "engine/render/SpriteMap.h"

namespace Tavrin::Data {
namespace {

std::string Describe(const std::string& path, const std::string& reason) {
  return path.empty() ? reason : path + ": " + reason;
}

}  // namespace

// The base class is initialised first, so Describe reads both strings before they are moved from.
TableFormatError::TableFormatError(std::string path, std::string reason)
    : std::runtime_error(Describe(path, reason)), path_(std::move(path)), reason_(std::move(reason)) {}

TableFormatError TableFormatError::Within(std::string_view segment) const {
  // "items" + "[2]" reads "items[2]"; "items" + "data" reads "items.data".
  const bool joinsDirectly = path_.empty() || path_.front() == '[';
  return TableFormatError(std::string(segment) + (joinsDirectly ? "" : ".") + path_, reason_);
}

TableFormatError TableFormatError::From(std::string_view segment, const std::exception& error) {
  // An error that already has a path is extended; any other exception starts one, with its what()
  // as the reason.
  if (const auto* table = dynamic_cast<const TableFormatError*>(&error)) return table->Within(segment);
  return TableFormatError(std::string(segment), error.what());
}

namespace TableJson {

std::string Shown(const nlohmann::json& j) {
  constexpr std::size_t LIMIT = 40;
  std::string text = j.dump();
  // 37 bytes and three dots make up the 40.
  if (text.size() > LIMIT) text = text.substr(0, LIMIT - 3) + "...";
  return text;
}

std::string ColorToText(engine::Color color) {
  return fmt::format("#{0:02X}{1:02X}{2:02X}{3:02X}", color.r, color.g, color.b, color.a);
}

engine::Color ColorFromText(const nlohmann::json& j) {
  if (j.is_string() && j.get_ref<const std::string&>().starts_with('#'))
    if (auto color = engine::ParseHexColor(j.get_ref<const std::string&>())) return *color;
  throw std::invalid_argument("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + Shown(j));
}

}  // namespace TableJson
}  // namespace Tavrin::Data
