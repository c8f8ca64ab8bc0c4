/*
 * Keeps the status bar's settings button in step with the battle pass; without a current bar only
 * the base calls run.
 */
#include "game/lobby/placeholders/PlaceholderPanels.h"

#include "game/lobby/shell/StatusBar.h"

namespace Tavrin::UI::Lobby {

void PanelBattlePass::Open() {
  PanelBase::Open();
  if (StatusBar* bar = StatusBar::Current()) bar->ShowSettingButton(false);
}

void PanelBattlePass::Close() {
  PanelBase::Close();
  if (StatusBar* bar = StatusBar::Current()) bar->ShowSettingButton(true);
}

}  // namespace Tavrin::UI::Lobby
