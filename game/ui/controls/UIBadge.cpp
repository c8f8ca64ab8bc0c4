/*
 * Turns a count into a visible or hidden bubble; a count of zero or less goes through Hide, which
 * also resets it.
 */
#include "game/ui/controls/UIBadge.h"

#include <string>

#include "engine/core/GameObject.h"

namespace Tavrin::UI {

void UIBadge::Show(int badgeNumber) {
  if (badgeNumber <= 0) {
    Hide();
    return;
  }
  curBadge = badgeNumber;
  if (engine::ui::Label* label = txtNotification.Get()) label->text = std::to_string(badgeNumber);
  gameObject().SetActive(true);
}

void UIBadge::Hide() {
  curBadge = 0;
  gameObject().SetActive(false);
}

}  // namespace Tavrin::UI
