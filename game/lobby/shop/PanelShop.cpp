/*
 * Runs the base opening, then hides the top bar's settings button if there is a bar.
 */
#include "game/lobby/shop/PanelShop.h"

#include "game/lobby/shell/StatusBar.h"

namespace Tavrin::UI::Lobby {

void PanelShop::Open() {
  PanelBase::Open();
  if (StatusBar* bar = StatusBar::Instance()) bar->ShowSettingButton(false);
}

}  // namespace Tavrin::UI::Lobby
