// Builds the main screens once in English and once in Vietnamese and compares
// every label: a text with words that reads the same in both is an English
// literal that skipped the localisation, and a text that is a term key is a
// missing translation.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

#include "engine/app/HeadlessApp.h"
#include "engine/localization/Localization.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Label.h"
#include "game/data/DataManager.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/scenes/GameStart.h"
#include "game/ui/UIManager.h"
#include "game/ui/helpers/GameLanguage.h"
#include "tests/support/TempFolder.h"

namespace {

using Texts = std::map<std::string, std::string>;  // label path -> text

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (const engine::GameObject* o = &object; o->parent(); o = o->parent()) {
    const auto& siblings = o->parent()->children();
    const auto index = std::find(siblings.begin(), siblings.end(), o) - siblings.begin();
    path = o->parent()->name + "/" + std::to_string(index) + ":" + path;
  }
  return path;
}

// The developers' tools of debug builds ("Debug" rows, the debug panel) stay in English.
bool InDeveloperTool(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (o->name == "Debug" || o->name == "Panel_Debug") return true;
  return false;
}

void Collect(const std::string& screen, Texts& texts) {
  for (const engine::ui::Label* label : engine::FindObjectsOfType<engine::ui::Label>(true))
    if (!label->text.empty() && !InDeveloperTool(label->gameObject()))
      texts[screen + " " + PathOf(label->gameObject())] = label->text;
}

/// Runs the game in `language` on a fresh save: the splash, the lobby with its
/// dialogs open, and a battle with its end screens.
Texts ScreensIn(const std::string& language) {
  testsupport::TempFolder folder;
  engine::SaveStore::SetDataFolder(folder.path());
  engine::SaveStore::Shared().preferences().SetString(Tavrin::UI::GameLanguage::PREF_KEY, language);
  Texts texts;
  {
    engine::HeadlessApp app;
    Tavrin::RegisterScenesAndStart(app.engine());
    auto data = [] { return Tavrin::GamePlay::DataManager::Current(); };
    EXPECT_TRUE(app.RunUntil([&] { return data() && data()->isLoadedData; }, 600));
    app.RunFrames(60);
    Collect("splash", texts);

    app.engine().scenes().LoadScene("Lobby");
    app.RunFrames(30);
    Tavrin::UI::UIManager& ui = *Tavrin::UI::UIManager::Instance();
    const engine::Localization& terms = engine::Localization::Shared();
    ui.ShowConfirmPopup(
        terms.Get("WARNING_ARE_YOU_SURE"), terms.Get("OK"), terms.Get("CANCEL"), [] {}, [] {});
    ui.ShowLocalizationMessage(Tavrin::UI::MessageType::DEFAULT, "WARNING_COMING_SOON");
    ui.ShowRewardPanel({}, false);
    ui.ShowLevelUpPanel(data()->expBaseData->GetDataByLevel(2),
                        data()->expBaseData->GetRewards(data()->expBaseData->GetDataByLevel(2)));
    app.RunFrames(30);
    Collect("lobby", texts);

    ui.GoGamePlay(Tavrin::Game::TabType::NONE);
    app.RunSeconds(6);
    Collect("battle", texts);
  }
  engine::SaveStore::CloseShared();
  return texts;
}

/// Whether the text holds a word of three letters or more once markup is left out.
bool HasWords(const std::string& text) {
  int run = 0;
  bool inTag = false;
  for (unsigned char c : text) {
    if (c == '<') inTag = true;
    if (c == '>') inTag = false;
    if (inTag) continue;
    run = (std::isalpha(c) || c >= 0x80) ? run + 1 : 0;
    if (run >= 3) return true;
  }
  return false;
}

/// The text with the names that stay the same in every language left out.
std::string WithoutNames(std::string text, const std::set<std::string>& names) {
  for (const std::string& name : names)
    for (std::size_t at; !name.empty() && (at = text.find(name)) != std::string::npos;) text.erase(at, name.size());
  return text;
}

TEST(VietnameseScreens, ShowNoEnglishLiteralAndNoMissingTerm) {
  // The game's name is the same everywhere; the player's given name and the chapters' names have their own words.
  std::set<std::string> names{"TAVRIN"};
  const Texts english = ScreensIn("en");
  const Texts vietnamese = ScreensIn("vi");
  engine::Localization& terms = engine::Localization::Shared();
  ASSERT_TRUE(terms.SetLanguage("vi"));
  for (const std::string& key : terms.Keys("en"))
    if (const std::string* vi = terms.Find(key); vi && *vi == terms.Get(key)) {
      terms.SetLanguage("en");
      if (terms.Get(key) == *vi) names.insert(*vi);  // proper names are not translated
      terms.SetLanguage("vi");
    }
  terms.SetLanguage("en");
  const std::vector<std::string> keys = terms.Keys("en");
  const std::set<std::string> termKeys(keys.begin(), keys.end());

  ASSERT_GT(vietnamese.size(), 100u);
  for (const auto& [path, text] : vietnamese) {
    EXPECT_FALSE(termKeys.contains(text)) << path << ": the term \"" << text << "\" has no translation";
    const auto it = english.find(path);
    if (it == english.end() || it->second != text || !HasWords(WithoutNames(text, names))) continue;
    ADD_FAILURE() << path << ": \"" << text << "\" is the same in English";
  }
}

}  // namespace
