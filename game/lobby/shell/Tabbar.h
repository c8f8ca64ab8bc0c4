#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/common/TabType.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::UI::Lobby {
class LobbyUIManager;
}

namespace Tavrin::Game {

class TabbarButtonBase;

/// The lobby's bottom bar of five tabs: one press opens the tab's screen and
/// sets the top bar for it. The selected tab pressed again, or a locked tab,
/// changes nothing. It opens on the home tab (FIGHT).
class Tabbar : public engine::Component {
 public:
  engine::Ref<UI::Lobby::LobbyUIManager> homeController;
  std::vector<engine::Ref<TabbarButtonBase>> bottomButtons;  // in TabType order
  engine::Ref<TabbarButtonBase> selectedButton;
  engine::Ref<UI::PanelBase> fightTab, heroesTab, shopTab, upgradeTab, eventsTab;
  engine::Ref<UI::PanelBase> curTab;
  TabType curTabType = TabType::NONE;
  int curIndex = -1;

  void SelectTabByIndex(int index);
  void SelectTabManually(TabType tab) { SelectTabByIndex(static_cast<int>(tab)); }

  void Start() override;

 private:
  void SelectTab(TabType tab);
  UI::PanelBase* ScreenOf(TabType tab) const;
};

}  // namespace Tavrin::Game
