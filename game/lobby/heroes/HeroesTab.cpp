/*
 * Draws a tab button's locked and focused looks and decides whether it accepts a press.
 */
#include "game/lobby/heroes/HeroesTab.h"

#include "engine/core/GameObject.h"
#include "game/lobby/shell/TutorialState.h"
#include "game/ui/UIManager.h"

namespace Tavrin::UI::Lobby {

void HeroesTab::Start() {
  ButtonBase::Start();
  ShowLockLook();
}

void HeroesTab::SetLock(bool locked) {
  _isLocked = locked;
  ShowLockLook();
}

void HeroesTab::ShowLockLook() {
  // Alpha 26 of 255 is about a tenth, so a locked icon is barely visible.
  if (engine::ui::Image* icon = _imgIcon.Get()) icon->color.a = _isLocked ? 26 : 255;
}

void HeroesTab::SetFocus(bool focus) {
  // _isFocused starts false, so a first SetFocus(false) changes nothing and the unfocused look
  // must already be in place.
  if (focus == _isFocused) return;
  if (engine::ui::Image* icon = _imgIcon.Get()) icon->sprite = focus ? _sprOn : _sprOff;
  if (engine::GameObject* highlight = _imgFocus.Get()) highlight->SetActive(focus);
  _isFocused = focus;
}

bool HeroesTab::CanClick() const {
  if (!IsInteractable() || _isLocked) return false;
  return !checkTutorial || IsAllTutorialCompleted() || isInTutorial;
}

void HeroesTab::OnCellClicked() {
  if (_isLocked) UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR, "WARNING_COMING_SOON");
}

}  // namespace Tavrin::UI::Lobby
