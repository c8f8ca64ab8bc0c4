#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavrin::Authoring {

/// A malformed or missing cell, named by worksheet, row (from 1) and column letter.
class ImportError : public std::runtime_error {
 public:
  ImportError(std::string_view sheet, int row, int cell, std::string_view problem);
  explicit ImportError(const std::string& message) : std::runtime_error(message) {}
};

/// The letters of a column counted from 0 (0 -> "A", 26 -> "AA").
std::string ColumnLetters(int cell);

/// One worksheet as the spreadsheet shows it: rows numbered from 1, each a list
/// of cell texts in column order (cells counted from 0). A row's title is the
/// text of its first cell; a column's title is the text of its cell in row 1.
class Worksheet {
 public:
  Worksheet(std::string name, std::vector<std::vector<std::string>> rows)
      : name_(std::move(name)), rows_(std::move(rows)) {}

  const std::string& name() const { return name_; }
  const std::vector<std::vector<std::string>>& rows() const { return rows_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  bool HasRow(int row) const { return row >= 1 && row <= RowCount(); }
  /// The cell text, empty when the row or cell does not exist.
  const std::string& Cell(int row, int cell) const;
  /// Where (row title, column title) is: {row, cell}; none when either title is missing.
  std::optional<std::pair<int, int>> Locate(std::string_view rowTitle, std::string_view columnTitle) const;
  /// The cell at (row title, column title); none when either title is missing.
  std::optional<std::string> Cell(std::string_view rowTitle, std::string_view columnTitle) const;

  // Numbers in cells; a cell that does not hold one throws ImportError naming it.
  int Int(int row, int cell) const;
  float Float(int row, int cell) const;
  /// The integer in the cell, or none for an empty cell or text that is no integer.
  std::optional<int> TryInt(int row, int cell) const;

 private:
  std::string name_;
  std::vector<std::vector<std::string>> rows_;
};

/// Delivers worksheets by name from one spreadsheet (an .xlsx workbook or a
/// folder of CSV files named like the worksheets).
class SpreadsheetReader {
 public:
  virtual ~SpreadsheetReader() = default;
  /// The worksheet, or none when the spreadsheet has no sheet of that name.
  virtual std::optional<Worksheet> Read(const std::string& worksheet) = 0;
};

/// Opens `path`: a folder of CSV files or an .xlsx workbook. Throws ImportError.
std::unique_ptr<SpreadsheetReader> OpenSpreadsheet(const std::string& path);

/// Trims the blanks around a cell text.
std::string_view Trimmed(std::string_view text);

}  // namespace Tavrin::Authoring
