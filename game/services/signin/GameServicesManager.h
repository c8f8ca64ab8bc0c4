#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrin::Services {

/// How a platform sign-in ended.
enum class SignInStatus {
  SUCCESS,
  SIGN_IN_REQUIRED,
  DEVELOPER_ERROR,
  NETWORK_ERROR,
  INTERNAL_ERROR,
  CANCELED,
  ALREADY_IN_PROGRESS,
  FAILED,
  NOT_AUTHENTICATED,
};

/// Sets up the platform's sign-in service when the game starts and signs in
/// through it directly. One persistent instance: a second one destroys itself.
/// No screen signs in here (the settings use MobileServicesManager); it uses
/// the same game services.
class GameServicesManager : public engine::Component {
 public:
  static inline engine::Ref<GameServicesManager> instance;

  /// Interactive sign-in; on success the player record takes the account's name (no message, no save).
  void SignIn();
  bool IsLogedIn() const;
  /// What SignIn does with the platform's answer. A status outside the list throws std::out_of_range.
  void OnSignInResult(SignInStatus status);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Tavrin::Services
