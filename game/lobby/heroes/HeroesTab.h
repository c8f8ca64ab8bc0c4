#pragma once
#include <string>

#include "engine/ui/Image.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tavrin::UI::Lobby {

/// An inner tab button of the heroes tab (the hero list, the weapons). The
/// focused tab shows its highlight and its lit icon; a locked one is faint.
class HeroesTab : public ButtonBase {
 public:
  engine::Ref<engine::ui::Image> _imgIcon;
  engine::Ref<engine::GameObject> _imgFocus;
  std::string _sprOn, _sprOff;
  bool _isLocked = false;

  void SetLock(bool locked);
  void SetFocus(bool focus);
  bool IsLocked() const { return _isLocked; }
  bool IsFocused() const { return _isFocused; }
  /// As the lobby's tab bar: interactable, not locked, and free of the tutorial lock.
  bool CanClick() const override;
  /// A press on a locked tab only says it is coming.
  void OnCellClicked();

  void Start() override;

 private:
  void ShowLockLook();
  bool _isFocused = false;
};

}  // namespace Tavrin::UI::Lobby
