/*
 * Reads worksheets from a folder of CSV files. A single pass over the characters builds up the
 * current cell and row, with a flag for being inside quotes, and the finished rows go into a
 * Worksheet. A file that is not there gives no worksheet, while a failed read becomes ImportError.
 */
#include "tools/authoring/CsvFolderReader.h"

#include "game/content/Files.h"

namespace Tavrin::Authoring {

std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string cell;
  bool quoted = false, any = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell += c;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      any = true;
    } else if (c == ',') {
      row.push_back(std::move(cell));
      cell.clear();
      any = true;
    } else if (c == '\n' || c == '\r') {
      // CRLF counts as one line end; a lone CR or LF ends a row too.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      row.push_back(std::move(cell));
      cell.clear();
      rows.push_back(std::move(row));
      row.clear();
      any = false;
    } else {
      cell += c;
      any = true;
    }
  }
  // Adds a last row that has no line break after it. `any` also catches one whose last cell is
  // empty, such as `a,`, while text ending in a line break gets no extra row.
  if (any || !cell.empty()) {
    row.push_back(std::move(cell));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<Worksheet> CsvFolderReader::Read(const std::string& worksheet) {
  const std::filesystem::path file = folder_ / (worksheet + ".csv");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  try {
    return Worksheet(worksheet, ParseCsv(Content::ReadFileText(file)));
  } catch (const std::runtime_error& e) {
    throw ImportError(e.what());
  }
}

}  // namespace Tavrin::Authoring
