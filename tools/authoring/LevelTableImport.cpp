/*
 * Replaces one level table in a JSON data file with the rows of a worksheet. The worksheet is
 * parsed first, then the file is read and the place of the table is found. Writing comes last, so
 * a failure in the earlier steps leaves the file as it was. The document is held as ordered_json,
 * which keeps the keys in their order.
 */
#include "tools/authoring/LevelTableImport.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/content/Files.h"
#include "game/data/tables/UnitLevel.h"
#include "tools/authoring/TidyJson.h"

namespace Tavrin::Authoring {

int ImportLevelTable(const Worksheet& sheet, const LevelTableTarget& target) {
  Data::UnitLevelData table;
  try {
    table.UpdateInfoStats(&sheet.rows());
  } catch (const std::exception& e) {
    // The table stops at the bad row: that row is the first one not read.
    const int row = Data::UnitLevelData::START_ROW + static_cast<int>(table.levels.size());
    throw ImportError(fmt::format("worksheet {0}, row {1}: {2}", sheet.name(), row, e.what()));
  }

  std::string text;
  try {
    text = Content::ReadFileText(target.dataFile);
  } catch (const std::exception& e) {
    throw ImportError(e.what());
  }
  // With exceptions turned off, broken JSON gives a discarded value, which is_object() rejects
  // along with arrays and scalars.
  nlohmann::ordered_json data = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!data.is_object()) throw ImportError(fmt::format("{0}: not a JSON object", target.dataFile.string()));

  nlohmann::ordered_json* owner = &data;
  if (target.heroId) {
    // Stays null unless a hero matches, so an unknown id is an error and not a write to the
    // top-level LevelData. A file without "items" ends the same way, as iterating a null value
    // yields nothing.
    owner = nullptr;
    for (auto& item : data["items"])
      if (item.contains("data") && item["data"].value("id", 0) == *target.heroId) owner = &item;
    if (!owner) throw ImportError(fmt::format("{0}: no hero with id {1}", target.dataFile.string(), *target.heroId));
  }
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const Data::UnitLevel& level : table.levels) {
    nlohmann::ordered_json row = nlohmann::ordered_json::object();  // the table's own field order
    Data::UnitLevel::Fields(level, [&](std::string_view name, const auto& field) { row[std::string(name)] = field; });
    rows.push_back(std::move(row));
  }
  (*owner)["LevelData"]["levels"] = std::move(rows);

  const std::string out = TidyJson(data);
  Content::ReplaceFile(target.dataFile, std::span(reinterpret_cast<const std::uint8_t*>(out.data()), out.size()));
  engine::Log::Info("Worksheet {0}: {1} level rows written to {2}", sheet.name(), table.levels.size(),
                    target.dataFile.string());
  return static_cast<int>(table.levels.size());
}

}  // namespace Tavrin::Authoring
