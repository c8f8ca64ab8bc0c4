/*
 * Implements sign-in against a profile in the preference store. Initialize and Authenticate only
 * note a request, and Poll does the work, so events and answers go out only from there. The first
 * Poll after Initialize finishes the initialisation and may sign in silently; Authenticate
 * requests wait in the queue until then. Logout deletes the session mark but keeps the id, so the
 * next sign-in gets the same one.
 */
#include "game/services/signin/LocalGameServices.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/TextEditing.h"

namespace Tavrin::Services {
namespace {

std::string NewPlayerId() {
  std::random_device device;
  std::uniform_int_distribution<std::uint64_t> digits;
  // Zero-padded to 16 hex digits, so every id has the same length: 255 would give
  // "L00000000000000ff".
  return fmt::format("L{0:016x}", digits(device));
}

std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // Length is last minus first plus one: in "  Ada " the ends are 2 and 4, giving 3 characters.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string OperatingSystemUserName() {
  std::string name;
  passwd record{};
  passwd* found = nullptr;
  // The strings in the record point into this buffer, so it must outlive every read of found. The
  // call can also return 0 with found null, when the user has no record.
  std::vector<char> buffer(16384);
  if (getpwuid_r(getuid(), &record, buffer.data(), buffer.size(), &found) == 0 && found) {
    // The full name is the first field of the comment ("Ada Lovelace,,,").
    if (found->pw_gecos) {
      const std::string comment = found->pw_gecos;
      name = Trimmed(engine::ui::CleanText(comment.substr(0, comment.find(','))));
    }
    if (name.empty() && found->pw_name) name = engine::ui::CleanText(found->pw_name);
  }
  if (name.empty())
    if (const char* user = std::getenv("USER")) name = engine::ui::CleanText(user);
  return name.empty() ? "Player" : name;
}

LocalGameServices::LocalGameServices(std::function<engine::Preferences&()> preferences,
                                     std::function<std::string()> accountName)
    : preferences_(preferences ? std::move(preferences)
                               : std::function<engine::Preferences&()>([]() -> engine::Preferences& {
                                   return engine::SaveStore::Shared().preferences();
                                 })),
      accountName_(accountName ? std::move(accountName) : std::function<std::string()>(OperatingSystemUserName)) {}

void LocalGameServices::Initialize(bool signIn) {
  if (initialized_) return;
  initializing_ = true;
  // Calls made before the next Poll add up: Initialize(false) followed by Initialize(true) still
  // signs in.
  signInWhenReady_ |= signIn;
}

void LocalGameServices::Authenticate(std::function<void(bool)> answer) { pendingAnswers_.push_back(std::move(answer)); }

void LocalGameServices::Logout() {
  // Dropped before the store is touched, so User() is null even if the key cannot be deleted.
  user_.reset();
  if (!preferences_().DeleteKey(SESSION_KEY)) engine::Log::Warning("Game services: the sign-out could not be stored");
}

bool LocalGameServices::SignInLocally() {
  engine::Preferences& preferences = preferences_();
  std::string id = preferences.GetString(ID_KEY);
  if (id.empty()) {
    id = NewPlayerId();
    if (!preferences.SetString(ID_KEY, id)) {
      engine::Log::Warning("Game services: the local profile could not be stored");
      return false;
    }
  }
  if (!preferences.SetInt(SESSION_KEY, 1)) {
    engine::Log::Warning("Game services: the session could not be stored");
    return false;
  }
  // Set only after both writes succeeded, so a failed attempt leaves user_ as it was.
  user_ = LocalUser{accountName_(), std::move(id)};
  return true;
}

void LocalGameServices::Report(bool signedIn) {
  if (signedIn)
    userLoginSucceeded.Invoke();
  else
    userLoginFailed.Invoke();
}

void LocalGameServices::Poll() {
  if (initializing_) {
    initializing_ = false;
    // Set before reporting, so a listener that checks IsInitialized() already sees true.
    initialized_ = true;
    // A session left open last time signs in silently; otherwise only a request to sign in does.
    if (signInWhenReady_ || preferences_().GetInt(SESSION_KEY) == 1) {
      signInWhenReady_ = false;
      Report(SignInLocally());
    }
  }
  if (!initialized_ || pendingAnswers_.empty()) return;
  std::vector<std::function<void(bool)>> answers;
  // Swapping empties the queue first: an answer that calls Authenticate again is queued for the
  // next Poll and does not disturb the loop below. One sign-in serves all the waiting answers.
  answers.swap(pendingAnswers_);
  const bool ok = SignInLocally();
  Report(ok);
  for (auto& answer : answers)
    if (answer) answer(ok);
}

}  // namespace Tavrin::Services
