#pragma once
#include <string>
#include <string_view>

namespace Tavrin::UI {

/// The display language the player chose, remembered in the preference store.
struct GameLanguage {
  static constexpr std::string_view PREF_KEY = "Language";

  /// At start-up: the remembered language, English when there is none or it is no longer shipped.
  static void ApplySaved();
  /// Switches now and remembers it; the lobby and the shared popups are built
  /// again in the new language (the battle and the splash show it from their
  /// next start). False, changing nothing, for a language that is not shipped.
  static bool Change(std::string_view code);
  /// The shipped language after the current one (the settings' language button goes round them).
  static std::string Next();
};

}  // namespace Tavrin::UI
