#include "game/lobby/placeholders/PlaceholderPanels.h"

#include "game/lobby/shell/StatusBar.h"

namespace Tavrin::UI::Lobby {

void PanelBattlePass::Open() {
  PanelBase::Open();
  if (StatusBar* bar = StatusBar::Current()) bar->ShowSettingButton(false);
}

}  // namespace Tavrin::UI::Lobby
