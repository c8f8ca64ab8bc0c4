// A designer's CSV worksheet read as a level sheet (seeds: the shipped chapters' sheets).
#include <exception>

#include "fuzz/FuzzSupport.h"
#include "tools/authoring/ChapterImport.h"
#include "tools/authoring/CsvFolderReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Tavrin::Authoring::Worksheet sheet("01", Tavrin::Authoring::ParseCsv(fuzzsupport::Text(data, size)));
  try {
    Tavrin::GamePlay::ChapterLevel level;
    Tavrin::Authoring::ImportLevelStats(level, sheet);
  } catch (const Tavrin::Authoring::ImportError&) {
    // A malformed cell is named to the designer.
  }
  return 0;
}
