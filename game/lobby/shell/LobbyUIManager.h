#pragma once
#include "engine/core/Component.h"
#include "game/common/TabType.h"
#include "game/ui/ScreenLinks.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::Game {
class Tabbar;
}

namespace Tavrin::Data {
struct ShopItem;
}

namespace Tavrin::UI::Lobby {

class OpenChestPanel;
class StatusBar;
struct ChestPayment;

/// The lobby scene's screen manager: the other lobby screens ask it to switch
/// tabs, open the shop or the settings, or start a battle.
class LobbyUIManager : public engine::Component, public ILobbyScreens {
 public:
  /// The manager of the open lobby, or nullptr.
  static LobbyUIManager* Instance();

  engine::Ref<Game::Tabbar> _tabbarBar;
  engine::Ref<StatusBar> _statusBar;
  engine::Ref<PanelBase> fightTab, heroesTab, shopTab, upgradeTab, eventsTab;
  engine::Ref<PanelBase> panelSetting;      // the settings screen, when there is one
  engine::Ref<PanelBase> panelDailyReward;  // the login calendar
  engine::Ref<OpenChestPanel> _chestPanel;

  void ShowTab(Game::TabType type) override;
  /// The squad tab first; the hero to add follows half a second later ("SQUAD_ADD_HERO").
  void ShowSquadTab(int heroId);
  void ShowShop();
  /// The chest screen with a chest of the entry, already earned.
  void OpenChest(const Data::ShopItem& shopData);
  /// The same, paid with `payment` as the chest opens.
  void OpenChest(const Data::ShopItem& shopData, const ChestPayment& payment);
  void ShowSettings();
  void GoGameplay();
  void SetHome() { SetTopBarStatus(true, true, true, true, false, false); }
  void SetTopBarStatus(bool isEnerge, bool isGem, bool isGold, bool setting, bool showKey, bool showScroll);
  void ShowDebug();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Tavrin::UI::Lobby
