/*
 * Turns a tab choice into a new button look, a new open screen and a matching top bar.
 * SelectTabByIndex decides whether the choice counts and moves the button selection, then
 * SelectTab swaps the screens. curIndex and selectedButton follow the button, curTabType and
 * curTab follow the screen; an index past EVENTS moves only the first pair.
 */
#include "game/lobby/shell/Tabbar.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/lobby/shell/TabbarButtonBase.h"
#include "game/ui/UiSounds.h"

namespace Tavrin::Game {

void Tabbar::Start() { SelectTabByIndex(static_cast<int>(TabType::FIGHT)); }

void Tabbar::SelectTabByIndex(int index) {
  // curIndex starts at -1, so the first choice made in Start is not taken for a repeated press.
  if (index < 0 || index >= static_cast<int>(bottomButtons.size()) || index == curIndex) return;
  TabbarButtonBase* button = bottomButtons[static_cast<std::size_t>(index)].Get();
  if (!button || button->isLocked) return;
  curIndex = index;
  if (TabbarButtonBase* previous = selectedButton.Get()) previous->setState(false);
  button->setState(true);
  selectedButton = button;
  if (index <= static_cast<int>(TabType::EVENTS)) SelectTab(static_cast<TabType>(index));
  UI::UiSounds::Play(&Audio::AudioController::ClickButton);
}

UI::PanelBase* Tabbar::ScreenOf(TabType tab) const {
  switch (tab) {
    case TabType::SHOP: return shopTab.Get();
    case TabType::HEROES: return heroesTab.Get();
    case TabType::FIGHT: return fightTab.Get();
    case TabType::FORMATION: return upgradeTab.Get();
    case TabType::EVENTS: return eventsTab.Get();
    case TabType::NONE: break;
  }
  return nullptr;
}

void Tabbar::SelectTab(TabType tab) {
  if (static_cast<int>(tab) < 0 || static_cast<int>(tab) > static_cast<int>(TabType::EVENTS)) {
    engine::Log::Error("Tabbar: tab {0} is out of range 0..4", static_cast<int>(tab));
    return;
  }
  if (UI::PanelBase* open = curTab.Get(); open && open->gameObject().activeSelf()) {
    if (curTabType == tab) return;
    open->Close();
  }
  // Set before the new screen opens, so that a screen's own Open has the last word on the bar, as
  // PanelShop's does. Gems and gold are left out and stay shown by default.
  if (UI::Lobby::LobbyUIManager* lobby = homeController.Get())
    lobby->SetTopBarStatus({.settings = tab == TabType::FIGHT, .scrolls = tab == TabType::HEROES});
  curTabType = tab;
  curTab = ScreenOf(tab);
  if (UI::PanelBase* screen = curTab.Get())
    screen->Open();
  else
    engine::Log::Warning("Tabbar: the tab {0} has no screen", static_cast<int>(tab));
}

}  // namespace Tavrin::Game
