#pragma once
#include <functional>
#include <string>

#include "engine/ui/UiEvent.h"

namespace Tavrin::Services {

/// The signed-in player of the game services.
struct LocalUser {
  std::string userName;
  std::string id;
};

/// The mobile-services facade as far as game-services sign-in goes: a managed
/// initialisation (which may sign the player in silently and reports the
/// outcome as a login event), an explicit authentication, and sign-out. Results
/// arrive on the main thread from Poll(), which the owner calls every frame.
class IGameServices {
 public:
  virtual ~IGameServices() = default;

  virtual bool IsInitialized() const = 0;
  /// Starts the managed initialisation. It signs in silently when a session is
  /// still open, and also when `signIn` asks (a press on a sign-in button); the
  /// outcome of a sign-in comes as userLoginSucceeded or userLoginFailed.
  virtual void Initialize(bool signIn) = 0;
  /// Asks the local user to authenticate; `answer` gets whether it worked.
  virtual void Authenticate(std::function<void(bool)> answer) = 0;
  virtual void Logout() = 0;
  /// The signed-in user, or nullptr.
  virtual const LocalUser* User() const = 0;
  /// Delivers what has completed since the last call.
  virtual void Poll() = 0;

  engine::ui::UiEvent<> userLoginSucceeded;
  engine::ui::UiEvent<> userLoginFailed;
};

}  // namespace Tavrin::Services
