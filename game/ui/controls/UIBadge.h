#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

namespace Tavrin::UI {

/// A count bubble on a button: shown with its number while the count is above
/// zero, hidden (and back to zero) otherwise. It hides its own object.
class UIBadge : public engine::Component {
 public:
  engine::Ref<engine::ui::Label> txtNotification;
  int curBadge = 0;

  void Show(int badgeNumber);
  void AddBadge(int value) { Show(curBadge + value); }
  void Hide();
};

}  // namespace Tavrin::UI
