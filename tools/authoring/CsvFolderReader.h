#pragma once
#include <filesystem>

#include "tools/authoring/Worksheet.h"

namespace Tavrin::Authoring {

/// Parses CSV text (RFC 4180: commas, double-quoted cells with "" for a quote,
/// line breaks inside quotes; a leading UTF-8 byte-order mark is dropped).
std::vector<std::vector<std::string>> ParseCsv(std::string_view text);

/// A spreadsheet kept as a folder with one CSV file per worksheet ("Info.csv", "01.csv", ...).
class CsvFolderReader : public SpreadsheetReader {
 public:
  explicit CsvFolderReader(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::optional<Worksheet> Read(const std::string& worksheet) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace Tavrin::Authoring
