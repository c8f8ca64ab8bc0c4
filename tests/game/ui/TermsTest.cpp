// Every term key the game shows, from its code and from its data tables, has a text in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/localization/Localization.h"
#include "engine/resources/Resources.h"
#include "game/data/tables/TableEnums.h"
#include "game/data/tables/TablesRepository.h"

namespace {

namespace fs = std::filesystem;
namespace Data = Tavrin::Data;

// Where the code hands a term key to the localisation: a look-up, or a toast or notice that looks its text up.
const std::regex kTermCall(
    R"((Localization::Shared\(\)\.Get|terms\.Get|ShowLocalizationMessage|showLocalizationMessage|ShowGainPopup|)"
    R"(WarningToast|showErrorMessage)\s*\()");
// Group 1 is the text between the quotes. The pattern accepts no backslash, so a literal with an
// escape in it does not match as a whole.
const std::regex kLiteral(R"re("([^"\\]*)")re");
// Used with regex_match, so the whole literal has to fit: WARNING_NO_INTERNET counts as a key,
// "Saved!" does not.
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

/// Key -> the first file asking for it.
std::map<std::string, std::string> KeysInCode() {
  std::map<std::string, std::string> keys;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(TAVRIN_SOURCE_DIR) / "game")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    // The iterator points into the searched string, so the source and the arguments below are kept
    // in named locals that outlive their loops.
    for (auto call = std::sregex_iterator(source.begin(), source.end(), kTermCall); call != std::sregex_iterator();
         ++call) {
      // Position plus length is the index just after the opening parenthesis, which is where
      // Arguments expects to start.
      const std::string args = Arguments(source, static_cast<std::size_t>(call->position() + call->length()));
      // Looks at all literals of the call rather than the first, so both keys of a conditional
      // argument are found.
      for (auto lit = std::sregex_iterator(args.begin(), args.end(), kLiteral); lit != std::sregex_iterator(); ++lit)
        if (std::regex_match((*lit)[1].str(), kKeyForm))
          keys.emplace((*lit)[1].str(), entry.path().filename().string());
    }
  }
  return keys;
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

}  // namespace
