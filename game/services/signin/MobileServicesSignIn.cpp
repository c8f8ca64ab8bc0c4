// The sign-in half of MobileServicesManager.
#include "engine/log/Log.h"
#include "game/data/DataManager.h"
#include "game/services/ads/MobileServicesManager.h"
#include "game/services/signin/LocalGameServices.h"

namespace Tavrin::Services {

// Creates the local service on first use, unless SetGameServices has supplied another. A returned
// reference lasts only until the service is replaced.
IGameServices& MobileServicesManager::GameServices() {
  if (!gameServices_) gameServices_ = std::make_unique<LocalGameServices>();
  return *gameServices_;
}

void MobileServicesManager::SetGameServices(std::unique_ptr<IGameServices> services) {
  // Must come before the replacement, because the listener ids belong to the old service's events.
  UnsubscribeLogin();
  gameServices_ = std::move(services);
  // Subscribes before Initialize, so that no login event can be missed.
  if (IsActiveAndEnabled()) SubscribeLogin();
  GameServices().Initialize(false);  // as at start: a session left open signs in silently
}

void MobileServicesManager::Update() { GameServices().Poll(); }

void MobileServicesManager::SubscribeLogin() {
  // Zero means not subscribed; a second subscription would run the handlers twice for one event.
  if (loginSucceededListener_ != 0) return;
  engine::Ref<MobileServicesManager> self(this);
  loginSucceededListener_ = GameServices().userLoginSucceeded.AddListener([self] {
    if (MobileServicesManager* m = self.Get()) m->OnUserLoginSucceeded();
  });
  loginFailedListener_ = GameServices().userLoginFailed.AddListener([self] {
    if (MobileServicesManager* m = self.Get()) m->OnUserLoginFailed();
  });
}

void MobileServicesManager::UnsubscribeLogin() {
  // Looks at the pointer itself, since GameServices() would create a service just to unsubscribe
  // from it.
  if (loginSucceededListener_ == 0 || !gameServices_) return;
  gameServices_->userLoginSucceeded.RemoveListener(loginSucceededListener_);
  gameServices_->userLoginFailed.RemoveListener(loginFailedListener_);
  loginSucceededListener_ = loginFailedListener_ = 0;
}

void MobileServicesManager::ForgetLoginActions() {
  _loginDoneAction = nullptr;
  _loginFailAction = nullptr;
}

void MobileServicesManager::LoginService(std::function<void()> done, std::function<void()> fail) {
  // An empty argument leaves the action of an earlier, still unanswered call in place.
  if (done) _loginDoneAction = std::move(done);
  if (fail) _loginFailAction = std::move(fail);
  IGameServices& services = GameServices();
  if (!services.IsInitialized()) {
    services.Initialize(true);  // the outcome comes as a login event
    return;
  }
  engine::Ref<MobileServicesManager> self(this);
  services.Authenticate([self](bool ok) {
    MobileServicesManager* m = self.Get();
    if (!m) return;
    // LocalGameServices raises its login event before this answer, so the event handler has
    // already taken the actions and nothing runs twice. With a service that raises no event for
    // Authenticate, the action runs from here.
    std::function<void()> action = ok ? std::move(m->_loginDoneAction) : std::move(m->_loginFailAction);
    m->ForgetLoginActions();
    if (action) action();
  });
}

void MobileServicesManager::LogoutService(std::function<void()> done) {
  GameServices().Logout();
  if (done) done();
}

void MobileServicesManager::OnUserLoginSucceeded() {
  engine::Log::Info("User logged in successfully.");
  if (const LocalUser* user = GameServices().User())
    if (GamePlay::DataManager* data = GamePlay::DataManager::Current()) data->SetUserName(user->userName, false);
  std::function<void()> done = std::move(_loginDoneAction);
  // Cleared before done runs, so an action that calls LoginService again does not have its new
  // actions wiped. The reset is also needed because a moved-from std::function has an unspecified
  // state.
  ForgetLoginActions();
  if (done) done();
}

void MobileServicesManager::OnUserLoginFailed() {
  engine::Log::Info("User login failed.");
  std::function<void()> fail = std::move(_loginFailAction);
  ForgetLoginActions();
  if (fail) fail();
}

}  // namespace Tavrin::Services
