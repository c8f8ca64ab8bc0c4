#pragma once
#include <string_view>

namespace Tavrin::UI::Lobby {

/// The web addresses the settings open in the browser.
struct ServiceAddresses {
  static constexpr std::string_view PRIVACY_POLICY = "https://tavrin.example/privacy";
  static constexpr std::string_view TERMS_OF_USE = "https://tavrin.example/terms";
};

}  // namespace Tavrin::UI::Lobby
