#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "game/debug/Dropdown.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::Debug {

/// The developer panel of debug builds: unlock the chapters up to a chapter
/// and level, and add or remove any currency (saved at once, no gain toast;
/// never below 0). UIManager::ShowDebugPopup opens it.
class DebugPanel : public UI::PanelBase {
 public:
  /// The currencies by drop-down index.
  enum Currency { COIN, GEM, GOLD_KEY, EPIC_KEY, WEAPON_SCROLL, SPIN_TICKET, CURRENCY_COUNT };

  engine::Ref<engine::ui::InputField> _inputChapter, _inputChapterLevel;
  engine::Ref<UI::ButtonBase> _btnUnlockChapter;
  engine::Ref<Dropdown> _dropdownCurrency;
  engine::Ref<engine::ui::InputField> _inputCurAmount;
  engine::Ref<UI::ButtonBase> _btnAddCur, _btnRemoveCur, _btnClose;

  void OnUnlockChapterClicked();
  void OnAddCurrency();
  /// Takes the amount away (a negative amount adds).
  void OnRemoveCurrency();

  void Awake() override;
  void Start() override;

 private:
  void ChangeCurrency(bool remove);
};

/// A whole number written in `text` (spaces around it allowed); none for
/// anything else, a number too large for 32 bits included.
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace Tavrin::Debug
