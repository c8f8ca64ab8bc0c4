/*
 * Turns JSON language files into tables of terms and answers text lookups from the table that the
 * current code selects. LoadLanguage parses into a local table and stores it only when the whole
 * file was read, so a failed parse leaves an earlier table as it was. Lookups pass through
 * CurrentTable and Find, and Get falls back to the key when they yield nothing. Storing a table or
 * really switching language raises version_, which tells holders of copied text that it may be
 * stale.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

Localization& Localization::Shared() {
  // The initialiser runs once, on the first call, so whether an engine exists at that moment
  // decides which Resources the table is read from.
  static Localization shared = [] {
    Localization table;
    if (Engine::HasCurrent()) {
      table.LoadFolder(Resources::Get());
    } else {
      const Resources resources;
      table.LoadFolder(resources);
    }
    return table;
  }();
  return shared;
}

int Localization::LoadFolder(const Resources& resources) {
  const std::filesystem::path folder = resources.Root() / FOLDER;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec || files.empty()) {
    Log::Error("No localisation files in \"{0}\"", folder.string());
    return 0;
  }
  // Directory order is unspecified; sorting gives the same load order and log order on each run.
  std::sort(files.begin(), files.end());
  int loaded = 0;
  for (const auto& file : files) {
    const std::string relative = std::string(FOLDER) + "/" + file.filename().string();
    const auto text = resources.LoadText(relative);
    // The file name without its extension becomes the language code, so vi.json is stored as "vi".
    if (text && LoadLanguage(file.stem().string(), *text)) ++loaded;
  }
  return loaded;
}

bool Localization::LoadLanguage(std::string_view code, std::string_view json) {
  Table table;
  try {
    const auto root = nlohmann::json::parse(json);
    table.name = root.value("name", std::string(code));
    // A missing "terms" throws here and fails the whole file, while a missing "name" above merely
    // falls back to the code.
    for (const auto& [key, text] : root.at("terms").items()) {
      if (!text.is_string()) {
        Log::Warning("Localisation \"{0}\": term \"{1}\" is not text and is left out", code, key);
        continue;
      }
      table.terms.emplace(key, text.get<std::string>());
    }
  } catch (const std::exception& e) {
    Log::Error("Localisation \"{0}\" could not be read: {1}", code, e.what());
    return false;
  }
  languages_.insert_or_assign(std::string(code), std::move(table));
  ++version_;
  return true;
}

bool Localization::SetLanguage(std::string_view code) {
  if (!languages_.contains(code)) {
    Log::Warning("Unknown language \"{0}\"; staying with \"{1}\"", code, current_);
    return false;
  }
  // Choosing the language already in use succeeds without raising version_, so labels are not
  // refreshed for nothing.
  if (current_ != code) {
    current_ = std::string(code);
    ++version_;
  }
  return true;
}

std::string Localization::CurrentLanguageName() const {
  const Table* table = CurrentTable();
  return table ? table->name : current_;
}

std::vector<Localization::Language> Localization::Languages() const {
  std::vector<Language> list;
  for (const auto& [code, table] : languages_) list.push_back({code, table.name});
  std::sort(list.begin(), list.end(), [](const Language& a, const Language& b) { return a.code < b.code; });
  return list;
}

const Localization::Table* Localization::CurrentTable() const {
  const auto it = languages_.find(current_);
  return it == languages_.end() ? nullptr : &it->second;
}

// The pointer leads into the stored table, so it must not be kept across a reload of that
// language.
const std::string* Localization::Find(std::string_view key) const {
  const Table* table = CurrentTable();
  if (!table) return nullptr;
  const auto it = table->terms.find(key);
  return it == table->terms.end() || it->second.empty() ? nullptr : &it->second;
}

std::string Localization::Get(std::string_view key) const {
  if (const std::string* text = Find(key)) return *text;
  // Plain sentences are passed as keys on purpose, so this is only a note, once per text.
  Log::Once(LogLevel::Info, fmt::format("No \"{0}\" text for \"{1}\"; showing the key", current_, key));
  return std::string(key);
}

std::vector<std::string> Localization::Keys(std::string_view code) const {
  std::vector<std::string> keys;
  const auto it = languages_.find(code);
  if (it == languages_.end()) return keys;
  for (const auto& [key, text] : it->second.terms) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace engine
