#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/screens/PopupBase.h"

namespace Tavrin::UI::Lobby {

/// The dialog that changes the player's name: OK only for a name of 4 to 30
/// 16-bit units once the spaces at its ends are left out (so a name of spaces
/// only is never taken); OK saves it at once.
class PopupEnterName : public PopupBase {
 public:
  static constexpr std::size_t MIN_LENGTH = 4;
  static constexpr std::size_t MAX_LENGTH = 30;
  /// The field takes a little more than the maximum, so the player sees why OK turned off.
  static constexpr std::size_t FIELD_LIMIT = MAX_LENGTH + 2;

  engine::Ref<engine::ui::InputField> fieldName;
  engine::Ref<ButtonBase> btnOK;
  engine::Ref<ButtonBase> btnClose;

  /// The name the text gives: without the spaces at its ends.
  static std::string NameOf(std::string_view text);
  /// Whether OK takes the text.
  static bool IsValidName(std::string_view text);

  /// Opens with the current name in the field, ready to be typed over.
  void Open() override;
  void OnNameChanged();
  void OnSubmit();

  void Awake() override;
};

}  // namespace Tavrin::UI::Lobby
