// Every term key the game shows, from its code and from its data tables, has a text in every language;
// no popup or toast is handed a sentence written in the code; and the main screens in Vietnamese,
// texts composed in code included, show no English word.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/localization/Localization.h"
#include "engine/resources/Resources.h"
#include "game/data/tables/TableEnums.h"
#include "game/data/tables/TablesRepository.h"
#include "tests/game/support/MainScreens.h"

namespace {

namespace fs = std::filesystem;
namespace Data = Tavrin::Data;

// Where the code hands a term key to the localisation: a look-up, or a toast or notice that looks its text up.
const std::regex kTermCall(R"((Localization::Shared\(\)\.Get|terms\.Get|\bTerm|\bTermFormat|ShowLocalizationMessage|)"
                           R"(showLocalizationMessage|ShowGainPopup|WarningToast|showErrorMessage)\s*\()");
// Calls whose text a player reads: each literal in them is a term key or holds no word.
const std::regex kTextCall(
    R"((ShowConfirmPopup|ShowConfirmImagePopup|ShowConfirmGraphicPopup|showConfirm|showConfirmPopup|)"
    R"(showConfirmImagePopup|ShowLocalizationMessage|showLocalizationMessage|ShowGainPopup|WarningToast|)"
    R"(showErrorMessage)\s*\()");
const std::regex kLiteral(R"re("([^"\\]*)")re");
const std::regex kKeyForm("[A-Z][A-Z0-9_]*");

/// The call's arguments: the text up to its closing parenthesis.
std::string Arguments(const std::string& text, std::size_t open) {
  // Starts at 1 because kTermCall has already taken the opening parenthesis. In Get("A", f(1)) the
  // depth goes to 2 at f(, back to 1 after it and to 0 at the end, and that last parenthesis is
  // part of the result. Parentheses inside string literals are counted as well, and an unclosed
  // call runs to the end of the text.
  int depth = 1;
  std::size_t i = open;
  while (i < text.size() && depth > 0) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')') --depth;
    ++i;
  }
  return text.substr(open, i - open);
}

/// Each source file of the game, by its path below game/.
std::map<std::string, std::string> GameSources() {
  std::map<std::string, std::string> sources;
  const fs::path game = fs::path(TAVRIN_SOURCE_DIR) / "game";
  for (const auto& entry : fs::recursive_directory_iterator(game)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    sources[fs::relative(entry.path(), game).generic_string()] = text.str();
  }
  return sources;
}

// Log lines, which no player reads, and look-ups, whose literals are keys: inside a shown call
// their literals are not shown as written.
const std::regex kLogLine(R"((Log::\w+|\bInfo|\bWarning|\bError)\s*\()");
const std::regex kNotShown(R"((\bTerm|\bTermFormat|\.Get|Log::\w+|\bInfo|\bWarning|\bError)\s*\()");

/// The arguments with the calls `inner` matches taken out.
std::string Without(std::string args, const std::regex& inner) {
  for (std::smatch m; std::regex_search(args, m, inner);) {
    const std::size_t from = static_cast<std::size_t>(m.position());
    const std::size_t open = from + static_cast<std::size_t>(m.length());
    args.erase(from, open - from + Arguments(args, open).size());
  }
  return args;
}

/// The words of a text (runs of three letters or more; bytes of UTF-8 letters count as letters),
/// with markup tags, {holes} and [values] left out, in lower case.
std::vector<std::string> Words(const std::string& text);

/// Key -> the first file asking for it: every literal of key form in a look-up, and its first
/// literal whatever its form when it has words (a sentence looked up as a key needs its texts too).
std::map<std::string, std::string> KeysInCode() {
  std::map<std::string, std::string> keys;
  for (const auto& [file, source] : GameSources())
    for (auto c = std::sregex_iterator(source.begin(), source.end(), kTermCall); c != std::sregex_iterator(); ++c) {
      const std::string args =
          Without(Arguments(source, static_cast<std::size_t>(c->position() + c->length())), kLogLine);
      bool first = true;
      for (auto lit = std::sregex_iterator(args.begin(), args.end(), kLiteral); lit != std::sregex_iterator(); ++lit) {
        const std::string literal = (*lit)[1].str();
        if (std::regex_match(literal, kKeyForm) || (first && !Words(literal).empty()))
          keys.emplace(literal, fs::path(file).filename().string());
        first = false;
      }
    }
  return keys;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  char skipTo = 0;
  auto flush = [&] {
    if (word.size() >= 3) words.push_back(word);
    word.clear();
  };
  for (const char c : text) {
    if (skipTo) {
      if (c == skipTo) skipTo = 0;
      continue;
    }
    if (c == '<' || c == '{' || c == '[') {
      flush();
      skipTo = c == '<' ? '>' : c == '{' ? '}' : ']';
      continue;
    }
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u) || u >= 0x80)
      word += static_cast<char>(std::tolower(u));
    else
      flush();
  }
  flush();
  return words;
}

/// Key -> the table field it comes from.
std::map<std::string, std::string> KeysInData() {
  const Data::GameTables& tables = Data::TablesRepository::Shared().tables();
  std::map<std::string, std::string> keys;
  // emplace keeps an existing entry, so a key shared by several fields is reported under the field
  // that was read first.
  for (const auto& hero : tables.heroes.items) {
    keys.emplace(hero.data.name, "Heroes data.name");
    for (const auto& skill : hero.Skills) {
      keys.emplace(skill.name, "Heroes Skills.name");
      keys.emplace(skill.description, "Heroes Skills.description");
    }
  }
  for (const auto& item : tables.equipment.items) {
    keys.emplace(item.name, "Equipment name");
    keys.emplace(item.description, "Equipment description");
  }
  for (const auto* list : {&tables.shop.chests, &tables.shop.coins})
    for (const auto& item : *list) {
      keys.emplace(item.itemName, "Shop itemName");
      keys.emplace(item.description, "Shop description");
    }
  keys.emplace(tables.freeCoins.itemName, "ShopFreeCoins itemName");
  keys.emplace(tables.freeCoins.description, "ShopFreeCoins description");
  // Counts up from 0 until IsRarity refuses, so a rarity added at the end is covered with no
  // change here.
  for (int rarity = 0; Data::IsRarity(rarity); ++rarity)
    keys.emplace(Data::RarityName(static_cast<Data::Rarity>(rarity)), "the rarity names");
  // An empty name or description asks for no text. The map holds the empty key at most once, so
  // one erase is enough.
  keys.erase("");
  return keys;
}

TEST(Terms, EveryKeyTheCodeAndTheDataUseHasATextInEveryLanguage) {
  engine::HeadlessApp app;  // the resources and tables are read through the engine
  engine::Localization terms;
  // Stops the test on a failed load: with no languages the loop below would pass without checking
  // a single key.
  ASSERT_GE(terms.LoadFolder(engine::Resources::Get()), 2);
  const std::map<std::string, std::string> code = KeysInCode();
  ASSERT_GT(code.size(), 10u) << "the scan of the sources found almost nothing: has a call changed its name?";
  std::map<std::string, std::string> used = KeysInData();
  // insert does not overwrite, so a key found in both places keeps its table field as the reported
  // origin.
  used.insert(code.begin(), code.end());
  for (const engine::Localization::Language& language : terms.Languages()) {
    const std::vector<std::string> list = terms.Keys(language.code);
    const std::set<std::string> known(list.begin(), list.end());
    for (const auto& [key, where] : used)
      EXPECT_TRUE(known.count(key)) << "\"" << key << "\" (" << where << ") has no " << language.name << " text";
  }
}

TEST(Terms, NoPopupOrToastIsHandedASentenceWrittenInTheCode) {
  int calls = 0;
  for (const auto& [file, source] : GameSources()) {
    if (file.starts_with("debug/")) continue;  // the developers' tools stay in English
    for (auto c = std::sregex_iterator(source.begin(), source.end(), kTextCall); c != std::sregex_iterator(); ++c) {
      ++calls;
      const std::string args =
          Without(Arguments(source, static_cast<std::size_t>(c->position() + c->length())), kNotShown);
      for (auto lit = std::sregex_iterator(args.begin(), args.end(), kLiteral); lit != std::sregex_iterator(); ++lit) {
        const std::string literal = (*lit)[1].str();
        // A key, or a picture's or an animation's name.
        if (std::regex_match(literal, kKeyForm) || literal.find('_') != std::string::npos) continue;
        EXPECT_TRUE(Words(literal).empty()) << file << ": \"" << literal << "\" is shown as written, in every language";
      }
    }
  }
  EXPECT_GT(calls, 20) << "the scan found almost no popup or toast: has a call changed its name?";
}

TEST(Terms, TheMainScreensInVietnameseShowNoEnglishWord) {
  gametest::MainScreens screens("vi", 1920);
  engine::Localization terms;
  ASSERT_GE(terms.LoadFolder(engine::Resources::Get()), 2);
  // The words of every English text, the chapters' default names among them, that Vietnamese does not use too
  // (the heroes' and the game's names are the same in both).
  std::set<std::string> english, vietnamese;
  for (const auto& [code, words] : {std::pair{"en", &english}, std::pair{"vi", &vietnamese}}) {
    terms.SetLanguage(code);
    for (const std::string& key : terms.Keys(code))
      for (const std::string& word : Words(terms.Get(key))) words->insert(word);
  }
  bool chaptersCounted = false;
  std::set<std::string> keys;
  for (const std::string& key : terms.Keys("en")) keys.insert(key);
  int labels = 0;
  screens.VisitAll([&](const std::string& screen) {
    if (!chaptersCounted && Tavrin::GamePlay::DataManager::Current()) {
      for (const auto& chapter : Tavrin::GamePlay::DataManager::Current()->chapters) {
        for (const std::string& word : Words(chapter.basic.chapName)) english.insert(word);
        for (const auto& [code, name] : chapter.basic.chapNames)
          if (code == "vi")
            for (const std::string& word : Words(name)) vietnamese.insert(word);
      }
      chaptersCounted = true;
    }
    for (const engine::ui::Label* label : gametest::ShownLabels()) {
      ++labels;
      const std::string where = screen + ": " + engine::ui::ObjectPath(label->gameObject());
      EXPECT_FALSE(keys.contains(label->text)) << where << " shows the term key \"" << label->text << "\"";
      for (const std::string& word : Words(label->text))
        if (english.contains(word) && !vietnamese.contains(word)) {
          ADD_FAILURE() << where << " shows \"" << label->text << "\", with the English word \"" << word << "\"";
          break;
        }
    }
  });
  EXPECT_GT(labels, 300) << "the walk through the screens saw almost no text";
}

}  // namespace
