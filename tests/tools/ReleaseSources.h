#pragma once
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "game/content/Files.h"
#include "game/data/tables/TablesRepository.h"

namespace releasetest {

namespace fs = std::filesystem;

/// The enemy kinds of the source tree's enemy table.
inline std::set<int> EnemyIds() {
  std::set<int> ids;
  const auto text = Tavrin::Content::ReadFileText(fs::path(TAVRIN_SOURCE_DIR) / "Resources" / "Data" / "Enemies.json");
  for (const auto& e : Tavrin::Data::ParseTable<Tavrin::Data::EnemyBaseData>(text, "Enemies.json").items)
    ids.insert(e.id);
  return ids;
}

/// The designers' sheets of shipped chapter `from`, copied to `contentDir` as chapter `as`.
inline fs::path CopyChapter(const fs::path& contentDir, int from, int as) {
  const fs::path to = contentDir / fmt::format("chapter{0:02}", as);
  fs::create_directories(to);
  fs::copy(fs::path(TAVRIN_SOURCE_DIR) / "content" / fmt::format("chapter{0:02}", from), to,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  return to;
}

inline void Replace(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = Tavrin::Content::ReadFileText(file);
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error(fmt::format("no \"{0}\" in {1}", from, file.string()));
  text.replace(at, from.size(), to);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// Gives the chapter in `chapterDir` a new name (its info sheet's NAME row).
inline void Rename(const fs::path& chapterDir, const std::string& name) {
  std::istringstream lines(Tavrin::Content::ReadFileText(chapterDir / "Info.csv"));
  std::string line, text;
  while (std::getline(lines, line)) text += (line.starts_with("NAME,") ? "NAME," + name : line) + "\n";
  std::ofstream(chapterDir / "Info.csv", std::ios::binary | std::ios::trunc) << text;
}

/// Removes the last wave block (6 rows) of a level sheet.
inline void DropLastWave(const fs::path& levelSheet) {
  std::istringstream lines(Tavrin::Content::ReadFileText(levelSheet));
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  rows.resize(rows.size() - 6);
  std::string text;
  for (const auto& r : rows) text += r + "\n";
  std::ofstream(levelSheet, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace releasetest
