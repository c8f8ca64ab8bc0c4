#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

/// Behaviour attached to a game object. The engine calls the hooks:
/// Awake once when the object is first active, OnEnable/OnDisable as it is
/// shown and hidden, Start before the first Update, Update and LateUpdate once
/// per frame, FixedUpdate once per fixed step, OnDestroy before it is freed.
/// OnApplicationPause and OnApplicationQuit tell every live component that the
/// app is going to the background (or back) and that it is about to end.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  /// Enabled, on an object active in the hierarchy, and not waiting to be freed.
  bool IsActiveAndEnabled() const;

  /// Starts a timed routine owned by this component; it runs at once up to its
  /// first wait. It stops when stopped, or when the object is deactivated or
  /// destroyed. Starting on an inactive object logs a warning and does nothing.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineScheduler;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable has been called without a matching OnDisable
  bool pendingDestroy_ = false;
  std::uint32_t routineCount_ = 0;  // lets deactivation skip the routine scan
  std::size_t worldSlot_ = 0;       // position in the world's update list

  void NotifyActive(bool active);
};

}  // namespace engine
