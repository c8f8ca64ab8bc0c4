/*
 * Runs an explicit sign-in through the game services held by MobileServicesManager and copies the
 * account name into the player record. SignIn passes a callback to Authenticate, whose yes or no
 * becomes SUCCESS or FAILED for OnSignInResult; that shows a message on failure and writes the
 * name on success. Awake keeps a single instance across scene loads.
 */
#include "game/services/signin/GameServicesManager.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/data/DataManager.h"
#include "game/services/ads/MobileServicesManager.h"
#include "game/ui/UIManager.h"

namespace Tavrin::Services {
namespace {

const char* StatusName(SignInStatus status) {
  switch (status) {
    case SignInStatus::SUCCESS: return "SUCCESS";
    case SignInStatus::SIGN_IN_REQUIRED: return "SIGN_IN_REQUIRED";
    case SignInStatus::DEVELOPER_ERROR: return "DEVELOPER_ERROR";
    case SignInStatus::NETWORK_ERROR: return "NETWORK_ERROR";
    case SignInStatus::INTERNAL_ERROR: return "INTERNAL_ERROR";
    case SignInStatus::CANCELED: return "CANCELED";
    case SignInStatus::ALREADY_IN_PROGRESS: return "ALREADY_IN_PROGRESS";
    case SignInStatus::FAILED: return "FAILED";
    case SignInStatus::NOT_AUTHENTICATED: return "NOT_AUTHENTICATED";
  }
  throw std::out_of_range("status is not a SignInStatus");
}

}  // namespace

void GameServicesManager::Awake() {
  // A duplicate destroys its whole game object and returns before it can overwrite the shared
  // reference.
  if (GameServicesManager* existing = instance.Get(); existing && existing != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void GameServicesManager::Start() {
  // The desktop's local account needs no server code or identity token; a phone build configures its service here.
  engine::Log::Info("Game services sign-in configured (server auth code, id token, debug log on)");
}

void GameServicesManager::OnDestroy() {
  // Without this comparison, a duplicate being destroyed would clear the reference to the instance
  // that stays.
  if (instance.Get() == this) instance.Reset();
}

void GameServicesManager::SignIn() {
  // The answer arrives from a later Poll(), when this component may be gone, so the callback goes
  // through a Ref and does nothing if it yields null.
  engine::Ref<GameServicesManager> self(this);
  MobileServicesManager::Instance()->GameServices().Authenticate([self](bool ok) {
    if (GameServicesManager* m = self.Get()) m->OnSignInResult(ok ? SignInStatus::SUCCESS : SignInStatus::FAILED);
  });
}

bool GameServicesManager::IsLogedIn() const {
  return MobileServicesManager::Instance()->GameServices().User() != nullptr;
}

void GameServicesManager::OnSignInResult(SignInStatus status) {
  // Looked up first, so a bad value throws before a message is shown or the record changes.
  const char* name = StatusName(status);  // throws for a value outside the list
  if (status != SignInStatus::SUCCESS) {
    UI::UIManager::Instance()->ShowLocalizationMessage(UI::MessageType::ERROR, "WARNING_LOGIN_FAIL");
    engine::Log::Info("Game services sign-in failed: {0}", name);
    return;
  }
  const LocalUser* user = MobileServicesManager::Instance()->GameServices().User();
  GamePlay::DataManager* data = GamePlay::DataManager::Current();
  // Either pointer may be null; the sign-in still counts as succeeded, but no name is written.
  if (user && data) data->userBasicData.name = user->userName;
  engine::Log::Info("Game services sign-in succeeded: {0}", user ? user->userName : "");
}

}  // namespace Tavrin::Services
