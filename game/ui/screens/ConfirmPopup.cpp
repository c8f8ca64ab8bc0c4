/*
 * Runs a two-button dialog whose callbacks are handed over with each Show. Start wires the
 * buttons, Show stores the callbacks through SetContent before it opens the popup, and a click
 * runs the matching one and then closes. OnDisable drops both, so what they captured is not held
 * any longer.
 */
#include "game/ui/screens/ConfirmPopup.h"

#include "engine/core/GameObject.h"

namespace Tavrin::UI {
namespace {

void ShowButton(ButtonBase* button, const std::string& title) {
  if (!button) return;
  // An empty title means the button is not wanted: it is hidden and keeps its old caption.
  if (!title.empty()) button->SetTitle(title);
  button->gameObject().SetActive(!title.empty());
}

}  // namespace

void ConfirmPopup::Start() {
  // The click handlers hold a reference they check, so a click after the popup is gone does
  // nothing.
  engine::Ref<ConfirmPopup> self(this);
  if (ButtonBase* confirm = _btnConfirm.Get())
    confirm->onClick.AddListener([self] {
      if (ConfirmPopup* popup = self.Get()) popup->OnConfirmClicked();
    });
  if (ButtonBase* cancel = _btnCancel.Get())
    cancel->onClick.AddListener([self] {
      if (ConfirmPopup* popup = self.Get()) popup->OnCancelClicked();
    });
}

void ConfirmPopup::OnDisable() {
  _confirmAction = nullptr;
  _cancelAction = nullptr;
}

void ConfirmPopup::SetContent(const std::string& content, std::function<void()> confirm, std::function<void()> cancel) {
  if (engine::ui::Label* info = _txtInfo.Get()) info->text = content;
  _confirmAction = std::move(confirm);
  _cancelAction = std::move(cancel);
}

void ConfirmPopup::SetButtons(const std::string& yesString, const std::string& noString) {
  ShowButton(_btnConfirm.Get(), yesString);
  ShowButton(_btnCancel.Get(), noString);
}

void ConfirmPopup::Show(const std::string& content, std::function<void()> confirm, std::function<void()> cancel) {
  // Tested before the move below, which leaves `cancel` in an unspecified state.
  const bool hasCancel = static_cast<bool>(cancel);
  SetContent(content, std::move(confirm), std::move(cancel));
  if (ButtonBase* button = _btnCancel.Get()) button->gameObject().SetActive(hasCancel);
  Open();
}

void ConfirmPopup::Show(const std::string& content, const std::string& yesString, const std::string& noString,
                        std::function<void()> confirm, std::function<void()> cancel) {
  SetContent(content, std::move(confirm), std::move(cancel));
  // Here the titles decide which buttons show, not the callbacks: an empty noString hides cancel
  // even when a cancel callback is given.
  SetButtons(yesString, noString);
  Open();
}

void ConfirmPopup::OnConfirmClicked() {
  // Taken out first: the callback may show this popup again with new callbacks.
  if (auto action = _confirmAction) action();
  Close();
}

void ConfirmPopup::OnCancelClicked() {
  if (auto action = _cancelAction) action();
  // Reached with or without a callback, so the button can also simply dismiss the popup.
  Close();
}

}  // namespace Tavrin::UI
