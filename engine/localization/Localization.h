#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Resources;

/// The localisation table: term key -> text in the current language. Each
/// language is one file Resources/Localization/<code>.json:
///   { "name": "Tiếng Việt", "terms": { "OK": "Đồng ý", ... } }
/// A term that is missing (or empty) in the current language shows its key,
/// so plain sentences passed as keys still read.
class Localization {
 public:
  static constexpr std::string_view DEFAULT_LANGUAGE = "en";
  static constexpr std::string_view FOLDER = "Localization";

  struct Language {
    std::string code;  // "en", "vi"
    std::string name;  // shown in the settings: "English", "Tiếng Việt"
  };

  /// The game's table, read from the shipped resources on first use.
  static Localization& Shared();

  /// Reads every language file of Resources/Localization/; a file that does not
  /// parse is skipped with an error line. Returns the number of languages read.
  int LoadFolder(const Resources& resources);
  /// Adds or replaces one language from its file text; false (logged) when it does not parse.
  bool LoadLanguage(std::string_view code, std::string_view json);

  /// Switches the current language; an unknown code is logged and changes nothing.
  bool SetLanguage(std::string_view code);
  const std::string& CurrentLanguage() const { return current_; }
  /// The current language's display name (its code when it has none).
  std::string CurrentLanguageName() const;
  /// The loaded languages, by code.
  std::vector<Language> Languages() const;

  /// The text of `key` in the current language, or `key` itself when it has none.
  std::string Get(std::string_view key) const;
  /// The text, or nullptr when the current language lacks the term.
  const std::string* Find(std::string_view key) const;
  /// Every term of one language (empty for an unknown code).
  std::vector<std::string> Keys(std::string_view code) const;

  /// Grows on every language switch or load, so labels know to refresh their text.
  std::uint64_t Version() const { return version_; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using Terms = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;
  struct Table {
    std::string name;
    Terms terms;
  };

  const Table* CurrentTable() const;

  std::unordered_map<std::string, Table, Hash, std::equal_to<>> languages_;
  std::string current_{DEFAULT_LANGUAGE};
  std::uint64_t version_ = 0;
};

}  // namespace engine
