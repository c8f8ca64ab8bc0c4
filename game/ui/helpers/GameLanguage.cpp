/*
 * Keeps the current language and the stored preference in step. ApplySaved goes from the
 * preference to the language, while Change sets the language first and stores it afterwards. Next
 * only picks a code and switches nothing, so its result still has to go through Change.
 */
#include "game/ui/helpers/GameLanguage.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/common/SceneNames.h"
#include "game/ui/UIManager.h"

namespace Tavrin::UI {

void GameLanguage::ApplySaved() {
  const std::string saved = engine::SaveStore::Shared().preferences().GetString(PREF_KEY);
  engine::Localization& terms = engine::Localization::Shared();
  if (saved.empty() || !terms.SetLanguage(saved)) terms.SetLanguage(engine::Localization::DEFAULT_LANGUAGE);
}

bool GameLanguage::Change(std::string_view code) {
  engine::Localization& terms = engine::Localization::Shared();
  // A refused code returns before the preference is written, so the earlier choice stays
  // remembered.
  if (!terms.SetLanguage(code)) return false;
  if (!engine::SaveStore::Shared().preferences().SetString(PREF_KEY, code))
    engine::Log::Warning("The language choice could not be stored; it lasts until the game closes");
  // Without a running engine there is no scene to rebuild, and the switch itself is already done.
  if (!engine::Engine::HasCurrent()) return true;
  // Every screen builds its texts in the current language: build the shared popups and the lobby again.
  if (UIManager* ui = UIManager::Instance()) ui->ForgetPopups();
  engine::SceneManager& scenes = engine::Engine::Current().scenes();
  if (scenes.GetActiveScene().name() == Tavrin::LOBBY_SCENE) scenes.LoadScene(std::string(Tavrin::LOBBY_SCENE));
  return true;
}

std::string GameLanguage::Next() {
  const engine::Localization& terms = engine::Localization::Shared();
  std::vector<engine::Localization::Language> languages = terms.Languages();
  if (languages.empty()) return terms.CurrentLanguage();
  // Sorting by code makes the round independent of the order Languages returns. With de, en and
  // fr, en leads to fr and fr wraps to de; a current language missing from the list also leads to
  // the first.
  std::sort(languages.begin(), languages.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
  const auto current = std::find_if(languages.begin(), languages.end(),
                                    [&](const auto& l) { return l.code == terms.CurrentLanguage(); });
  if (current == languages.end() || current + 1 == languages.end()) return languages.front().code;
  return (current + 1)->code;
}

}  // namespace Tavrin::UI
