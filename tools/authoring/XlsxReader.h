#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/authoring/Worksheet.h"

namespace Tavrin::Authoring {

/// Reads worksheets of an .xlsx workbook (a zip of XML parts, read with libzip
/// and expat): the sheet list of xl/workbook.xml with its relationships, shared
/// strings, inline strings, numbers and booleans. Formulas give their cached value.
class XlsxReader : public SpreadsheetReader {
 public:
  /// Throws ImportError when the file is no readable workbook.
  explicit XlsxReader(const std::string& path);
  std::optional<Worksheet> Read(const std::string& worksheet) override;

  const std::vector<std::string>& SheetNames() const { return sheetNames_; }

 private:
  std::string path_;
  std::vector<std::string> sheetNames_;
  std::map<std::string, std::string> sheetParts_;  // worksheet name -> zip entry
  std::vector<std::string> sharedStrings_;
};

}  // namespace Tavrin::Authoring
