/*
 * Keeps a component's hooks in step with its enabled flag and its object's activity. SetEnabled
 * and NotifyActive share enableNotified_, which pairs OnEnable with OnDisable. Flags change before
 * the hook runs, so a hook that calls back in does not set it off twice.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !pendingDestroy_ && owner_->activeInHierarchy() && !owner_->IsPendingDestroy();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  owner_->world_.Refresh(*this);
  // On an inactive object only the flag changes; NotifyActive calls OnEnable later.
  if (!owner_->activeInHierarchy()) return;
  if (value && !enableNotified_) {
    enableNotified_ = true;
    OnEnable();
  } else if (!value && enableNotified_) {
    enableNotified_ = false;
    OnDisable();
  }
}

void Component::NotifyActive(bool active) {
  owner_->world_.Refresh(*this);
  if (active) {
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    // Tested after Awake, which may itself have disabled the component or deactivated the object.
    if (enabled_ && !enableNotified_ && owner_->activeInHierarchy()) {
      enableNotified_ = true;
      OnEnable();
    }
  } else {
    if (enableNotified_) {
      enableNotified_ = false;
      OnDisable();
    }
    // Deactivation ends the routines; SetEnabled(false) has no such step.
    StopAllCoroutines();
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!owner_->activeInHierarchy() || pendingDestroy_ || owner_->IsPendingDestroy()) {
    Log::Warning("Routine not started: the object \"{0}\" is inactive", owner_->name);
    return {};
  }
  return Engine::Current().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { Engine::Current().routines().Stop(handle); }

void Component::StopAllCoroutines() {
  if (routineCount_ > 0) Engine::Current().routines().StopAll(*this);
}

}  // namespace engine
