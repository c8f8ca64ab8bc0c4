#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/screens/PopupBase.h"

namespace Tavrin::UI {

/// A yes/no question. Each button runs its callback (when there is one) and
/// closes the popup; the callbacks are forgotten whenever the popup hides.
class ConfirmPopup : public PopupBase {
 public:
  engine::Ref<engine::ui::Label> _txtInfo;
  engine::Ref<ButtonBase> _btnCancel, _btnConfirm;
  std::function<void()> _confirmAction, _cancelAction;

  /// Keeps the button titles; shows the cancel button only with a cancel callback.
  void Show(const std::string& content, std::function<void()> confirm, std::function<void()> cancel);
  /// Titles as given (already translated); an empty title hides its button.
  void Show(const std::string& content, const std::string& yesString, const std::string& noString,
            std::function<void()> confirm, std::function<void()> cancel);

  void OnConfirmClicked();
  void OnCancelClicked();

  void Start() override;
  void OnDisable() override;

 protected:
  void SetContent(const std::string& content, std::function<void()> confirm, std::function<void()> cancel);
  void SetButtons(const std::string& yesString, const std::string& noString);
};

}  // namespace Tavrin::UI
