// An .xlsx workbook. The input holds the workbook's XML parts separated by a
// line "--part--" (workbook, relationships, shared strings, one worksheet);
// they are zipped into a workbook, which the importer reads as a chapter
// would be. Seeds: the shipped chapters' sheets written as workbooks.
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "tools/authoring/ChapterImport.h"
#include "tools/authoring/XlsxReader.h"

namespace {

constexpr const char* PARTS[] = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml",
                                 "xl/worksheets/sheet1.xml"};

std::vector<std::string> SplitParts(std::string_view text) {
  constexpr std::string_view SEPARATOR = "\n--part--\n";
  std::vector<std::string> parts;
  while (parts.size() + 1 < std::size(PARTS)) {
    const std::size_t at = text.find(SEPARATOR);
    if (at == std::string_view::npos) break;
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + SEPARATOR.size());
  }
  parts.emplace_back(text);
  return parts;
}

bool WriteWorkbook(const std::string& path, const std::vector<std::string>& parts) {
  int error = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!z) return false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // libzip frees a buffer it was given only when the buffer holds something.
    void* copy = parts[i].empty() ? nullptr : std::malloc(parts[i].size());
    if (copy) std::memcpy(copy, parts[i].data(), parts[i].size());
    zip_source_t* source = zip_source_buffer(z, copy, parts[i].size(), copy ? 1 : 0);
    if (!source || zip_file_add(z, PARTS[i], source, ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(source);
      zip_discard(z);
      return false;
    }
  }
  return zip_close(z) == 0;
}

std::string WorkbookPath() {
  static const std::string path = "/tmp/tavrin-fuzz-" + std::to_string(getpid()) + ".xlsx";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!WriteWorkbook(WorkbookPath(), SplitParts(fuzzsupport::Text(data, size)))) return 0;
  try {
    Tavrin::Authoring::XlsxReader reader(WorkbookPath());
    for (const std::string& name : reader.SheetNames()) {
      if (auto sheet = reader.Read(name)) {
        Tavrin::GamePlay::ChapterLevel level;
        Tavrin::Authoring::ImportLevelStats(level, *sheet);
      }
    }
  } catch (const Tavrin::Authoring::ImportError&) {
    // A workbook the importer refuses, with a message naming the part.
  }
  return 0;
}
