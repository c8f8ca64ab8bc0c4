/*
 * Assigns three DataHooks callbacks that turn term keys into text where needed and forward to the
 * UIManager, which is looked up at each call rather than captured at install time.
 */
#include "game/ui/ScreenHooks.h"

#include <string>

#include "engine/localization/Localization.h"
#include "game/data/DataHooks.h"
#include "game/data/tables/UserEXP.h"
#include "game/ui/UIManager.h"

namespace Tavrin::UI {

void InstallScreenHooks() {
  GamePlay::DataHooks& hooks = GamePlay::DataHooks::Get();
  hooks.showLocalizationMessage = [](std::string_view termKey, std::string_view suffix, bool isError) {
    // Only the key goes through localization; the suffix is appended as it comes, so callers pass
    // it ready to display.
    const std::string text = engine::Localization::Shared().Get(termKey) + std::string(suffix);
    UIManager::Instance()->ShowLocalizationMessage(isError ? MessageType::ERROR : MessageType::DEFAULT, text);
  };
  hooks.showConfirm = [](std::string text, std::vector<GamePlay::ConfirmButton> buttons) {
    // The first button is the confirmation, the second (if any) the cancel.
    const engine::Localization& terms = engine::Localization::Shared();
    // With a single button, index 1 is past the end and yields an empty label and, below, an empty
    // action instead of reading outside the vector.
    auto label = [&](std::size_t i) { return i < buttons.size() ? terms.Get(buttons[i].termKey) : std::string(); };
    auto action = [&](std::size_t i) { return i < buttons.size() ? buttons[i].onClick : std::function<void()>(); };
    UIManager::Instance()->ShowConfirmPopup(text, label(0), label(1), action(0), action(1));
  };
  hooks.showLevelUpPanel = [](const Data::UserEXPData& reached, const std::vector<Data::RewardItem>& paid) {
    UIManager::Instance()->ShowLevelUpPanel(reached, paid);
  };
}

}  // namespace Tavrin::UI
