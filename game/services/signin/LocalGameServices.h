#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/services/signin/GameServices.h"

namespace engine {
class Preferences;
}

namespace Tavrin::Services {

/// Game services on the desktop: a local account. The first sign-in makes a
/// profile, a stable id kept in the preference store; later sign-ins reuse it.
/// The display name is the operating system's name for the user. The session
/// is remembered too, so the next start signs in silently until the player
/// signs out. Anything the store cannot read or write fails the sign-in.
/// Answers come on the next Poll(), as a platform's would.
class LocalGameServices : public IGameServices {
 public:
  static constexpr const char* ID_KEY = "GameServicesPlayerId";
  static constexpr const char* SESSION_KEY = "GameServicesSignedIn";

  /// `preferences` empty: the shared save store's. `accountName` empty: the operating system's.
  explicit LocalGameServices(std::function<engine::Preferences&()> preferences = {},
                             std::function<std::string()> accountName = {});

  bool IsInitialized() const override { return initialized_; }
  void Initialize(bool signIn) override;
  void Authenticate(std::function<void(bool)> answer) override;
  void Logout() override;
  const LocalUser* User() const override { return user_ ? &*user_ : nullptr; }
  void Poll() override;

 private:
  /// Reads or makes the profile and opens the session; false when the store failed.
  bool SignInLocally();
  void Report(bool signedIn);

  std::function<engine::Preferences&()> preferences_;
  std::function<std::string()> accountName_;
  bool initialized_ = false;
  bool initializing_ = false;
  bool signInWhenReady_ = false;
  std::vector<std::function<void(bool)>> pendingAnswers_;
  std::optional<LocalUser> user_;
};

/// The operating system's name for the user running the game: the full name of
/// the user record, else the login name, else "Player".
std::string OperatingSystemUserName();

}  // namespace Tavrin::Services
