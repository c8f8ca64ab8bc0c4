/*
 * Applies the start language once, then polls the keyboard in every Update for the two language
 * keys.
 */
#include "game/debug/LanguageSwitcher.h"

#include "engine/core/Engine.h"
#include "game/ui/helpers/GameLanguage.h"

namespace Tavrin::Debug {

void LanguageSwitcher::Start() {
  if (!startLanguage.empty()) UI::GameLanguage::Change(startLanguage);
}

void LanguageSwitcher::Update() {
  const engine::Input& input = engine::Engine::Current().input();
  if (input.text().active()) return;  // the letters are being typed into a field
  // V wins when both keys go down in the same frame.
  if (input.GetKeyDown(engine::KeyCode::V))
    UI::GameLanguage::Change("vi");
  else if (input.GetKeyDown(engine::KeyCode::N))
    UI::GameLanguage::Change("en");
}

}  // namespace Tavrin::Debug
