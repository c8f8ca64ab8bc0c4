/*
 * Asks for a new player name and saves it. OnNameChanged keeps OK in step with IsValidName at
 * opening and after each edit, and OnSubmit tests the text once more before it saves and closes.
 * Both rely on NameOf, so the length is judged on the same trimmed text that is stored.
 */
#include "game/lobby/settings/PopupEnterName.h"

#include "engine/ui/TextEditing.h"
#include "game/data/DataManager.h"

namespace Tavrin::UI::Lobby {

std::string PopupEnterName::NameOf(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // For "  Ann Lee " the first letter is at 2 and the last at 8, so 7 characters stay, the inner
  // space included.
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool PopupEnterName::IsValidName(std::string_view text) {
  const std::size_t length = engine::ui::TextLength(NameOf(text), engine::ui::LengthUnit::Utf16);
  return length >= MIN_LENGTH && length <= MAX_LENGTH;
}

void PopupEnterName::Awake() {
  if (engine::ui::InputField* field = fieldName.Get()) {
    field->characterLimit = FIELD_LIMIT;
    field->lengthUnit = engine::ui::LengthUnit::Utf16;
    field->onValueChanged.AddListener([this](const std::string&) { OnNameChanged(); });
    field->onSubmit.AddListener([this](const std::string&) {
      // Submitting from the field obeys the same state as the button.
      if (btnOK && btnOK->interactable) OnSubmit();
    });
  }
  if (ButtonBase* ok = btnOK.Get()) ok->onClick.AddListener([this] { OnSubmit(); });
  if (ButtonBase* close = btnClose.Get()) close->onClick.AddListener([this] { Close(); });
}

void PopupEnterName::Open() {
  PopupBase::Open();
  if (engine::ui::InputField* field = fieldName.Get()) {
    if (const GamePlay::DataManager* data = GamePlay::DataManager::Current())
      field->SetTextWithoutNotify(data->userBasicData.ShownName());
    field->ActivateInputField();
  }
  // Needed because the text was set without notifying, so onValueChanged has not updated OK.
  OnNameChanged();
}

void PopupEnterName::OnNameChanged() {
  const engine::ui::InputField* field = fieldName.Get();
  if (ButtonBase* ok = btnOK.Get()) ok->interactable = field && IsValidName(field->text());
}

void PopupEnterName::OnSubmit() {
  const engine::ui::InputField* field = fieldName.Get();
  if (!field || !IsValidName(field->text())) return;
  if (GamePlay::DataManager* data = GamePlay::DataManager::Current()) data->SetUserName(NameOf(field->text()), true);
  Close();
}

}  // namespace Tavrin::UI::Lobby
