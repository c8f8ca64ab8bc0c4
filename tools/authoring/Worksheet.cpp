/*
 * Holds the cell grid that the importers read and turns its texts into titles, integers and
 * floats. Access by position goes through one bounds-checked lookup, and the title and number
 * getters build on it, so a row shorter than the others reads as if it ended in empty cells. A
 * number that cannot be read is reported with its sheet, row and column letters. OpenSpreadsheet
 * picks the reader from what the path points to.
 */
#include "tools/authoring/Worksheet.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>

#include "tools/authoring/CsvFolderReader.h"
#include "tools/authoring/XlsxReader.h"

namespace Tavrin::Authoring {

ImportError::ImportError(std::string_view sheet, int row, int cell, std::string_view problem)
    : std::runtime_error(
          fmt::format("worksheet {0}, row {1}, column {2}: {3}", sheet, row, ColumnLetters(cell), problem)) {}

std::string ColumnLetters(int cell) {
  std::string letters;
  // Column letters have no zero digit, so one is taken off before each division. For cell 26, n is
  // 27: 26 % 26 gives 'A' and 26 / 26 leaves 1, which gives another 'A', hence "AA".
  for (int n = cell + 1; n > 0; n = (n - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letters;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

const std::string& Worksheet::Cell(int row, int cell) const {
  // The result is a reference, so a miss needs a string that outlives the call.
  static const std::string kEmpty;
  if (!HasRow(row) || cell < 0) return kEmpty;
  const auto& cells = rows_[static_cast<std::size_t>(row - 1)];
  return static_cast<std::size_t>(cell) < cells.size() ? cells[static_cast<std::size_t>(cell)] : kEmpty;
}

std::optional<std::pair<int, int>> Worksheet::Locate(std::string_view rowTitle, std::string_view columnTitle) const {
  if (rows_.empty()) return std::nullopt;
  int column = -1;
  // The first match wins when a title repeats. Blanks are trimmed from the cell only, so the
  // titles passed in must come without them.
  for (std::size_t c = 0; c < rows_[0].size() && column < 0; ++c)
    if (Trimmed(rows_[0][c]) == columnTitle) column = static_cast<int>(c);
  if (column < 0) return std::nullopt;
  for (int r = 1; r <= RowCount(); ++r)
    if (Trimmed(Cell(r, 0)) == rowTitle) return std::pair{r, column};
  return std::nullopt;
}

std::optional<std::string> Worksheet::Cell(std::string_view rowTitle, std::string_view columnTitle) const {
  const auto at = Locate(rowTitle, columnTitle);
  if (!at) return std::nullopt;
  return std::string(Trimmed(Cell(at->first, at->second)));
}

std::optional<int> Worksheet::TryInt(int row, int cell) const {
  const std::string_view text = Trimmed(Cell(row, cell));
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12a" and "3.0" stop early and give none, and a number too
  // large for int sets ec.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int Worksheet::Int(int row, int cell) const {
  if (auto v = TryInt(row, cell)) return *v;
  throw ImportError(name_, row, cell, fmt::format("\"{0}\" is not a whole number", Cell(row, cell)));
}

float Worksheet::Float(int row, int cell) const {
  const std::string_view text = Trimmed(Cell(row, cell));
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw ImportError(name_, row, cell, fmt::format("\"{0}\" is not a number", Cell(row, cell)));
  return value;
}

std::unique_ptr<SpreadsheetReader> OpenSpreadsheet(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::make_unique<CsvFolderReader>(path);
  if (std::filesystem::path(path).extension() == ".xlsx") return std::make_unique<XlsxReader>(path);
  throw ImportError(fmt::format("{0}: neither a folder of CSV files nor an .xlsx workbook", path));
}

}  // namespace Tavrin::Authoring
