/*
 * Registers the lobby's manager in two places, its own static slot and ILobbyScreens, from Awake
 * until OnDestroy, and passes requests on to the tab bar, status bar, chest panel or UIManager.
 * The links to scene parts are looked up at each call, and a request whose part is missing is
 * dropped, except for the settings, which show a message instead.
 */
#include "game/lobby/shell/LobbyUIManager.h"

#include "engine/messages/Messenger.h"
#include "game/common/GameEvents.h"
#include "game/lobby/chests/OpenChestPanel.h"
#include "game/lobby/shell/StatusBar.h"
#include "game/lobby/shell/Tabbar.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"

namespace Tavrin::UI::Lobby {

using Game::TabType;

namespace {

engine::Ref<LobbyUIManager>& TheInstance() {
  static engine::Ref<LobbyUIManager> instance;
  return instance;
}

}  // namespace

LobbyUIManager* LobbyUIManager::Instance() { return TheInstance().Get(); }

void LobbyUIManager::Awake() {
  TheInstance() = this;
  ILobbyScreens::SetCurrent(this);
}

void LobbyUIManager::OnDestroy() {
  ILobbyScreens::Clear(this);
  // Another manager's Awake may have taken the slot already; only the one still in it empties it,
  // so a late destroy doesn't wipe out its successor.
  if (TheInstance().Get() == this) TheInstance().Reset();
}

void LobbyUIManager::Start() {
  // The player data is in by now: the saved volumes apply to the lobby's sound.
  if (Audio::AudioController* audio = UiSounds::Find()) audio->UpdateAllVolume();
}

void LobbyUIManager::ShowTab(TabType type) {
  if (Game::Tabbar* bar = _tabbarBar.Get()) bar->SelectTabManually(type);
}

void LobbyUIManager::ShowSquadTab(int heroId) {
  // The message goes out even when there is no tab bar, since ShowTab then simply does nothing.
  ShowTab(TabType::FORMATION);
  engine::Messenger::Get().Broadcast(GameEvents::SQUAD_ADD_HERO, heroId, 0.5f);
}

void LobbyUIManager::ShowShop() {
  if (Game::Tabbar* bar = _tabbarBar.Get()) bar->SelectTabByIndex(static_cast<int>(TabType::SHOP));
}

// Both overloads end in the same panel call; a default ChestPayment is what tells an earned chest
// from a paid one.
void LobbyUIManager::OpenChest(const Data::ShopItem& shopData) { OpenChest(shopData, ChestPayment{}); }

void LobbyUIManager::OpenChest(const Data::ShopItem& shopData, const ChestPayment& payment) {
  if (OpenChestPanel* panel = _chestPanel.Get()) panel->Open(shopData, payment);
}

void LobbyUIManager::ShowSettings() {
  if (PanelBase* settings = panelSetting.Get()) {
    settings->Open();
    return;
  }
  UIManager::Instance()->ShowLocalizationMessage(MessageType::DEFAULT, "WARNING_COMING_SOON");
}

void LobbyUIManager::GoGameplay() { UIManager::Instance()->GoGamePlay(TabType::NONE); }

void LobbyUIManager::SetTopBarStatus(bool isEnerge, bool isGem, bool isGold, bool setting, bool showKey,
                                     bool showScroll) {
  if (StatusBar* bar = _statusBar.Get()) bar->SetTopBarStatus(isEnerge, isGem, isGold, setting, showKey, showScroll);
}

void LobbyUIManager::ShowDebug() { UIManager::Instance()->ShowDebugPopup(); }

}  // namespace Tavrin::UI::Lobby
