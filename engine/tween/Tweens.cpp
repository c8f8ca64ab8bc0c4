/*
 * Forwards static tween calls to a TweenManager and builds the transform shortcuts on top of them.
 * Each shortcut wraps one transform property in a getter and a setter, hands both to the manager,
 * then calls SetTarget on the tween it gets back. The manager is looked up anew on each call, so a
 * tween belongs to whichever engine is running when it is made.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"

namespace engine {

// The fallback is a function-local static, so calls made without an engine share one manager and
// still get a tween to chain on.
TweenManager& Tweens::Manager() {
  static TweenManager detached;  // never advanced: tweens made without an engine stand still
  Engine* engine = Engine::Running("Tweens");
  return engine ? engine->tweens() : detached;
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds) {
  return Manager().To(std::move(getter), std::move(setter), to, seconds);
}
Tween Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float seconds) {
  return Manager().To(std::move(getter), std::move(setter), to, seconds);
}
Tween Tweens::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float seconds) {
  return Manager().To(std::move(getter), std::move(setter), to, seconds);
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float seconds) {
  return Manager().To(std::move(getter), std::move(setter), to, seconds);
}
Tween Tweens::Counter(int from, int to, float seconds, std::function<void(int)> onValue) {
  return Manager().Counter(from, to, seconds, std::move(onValue));
}
Sequence Tweens::NewSequence() { return Manager().NewSequence(); }
int Tweens::Kill(const Object* target, bool complete) { return Manager().Kill(target, complete); }
// The pointer's static type picks the overload: a transform held as const void* arrives here, not
// in the Transform version below.
int Tweens::Kill(const void* target, bool complete) { return Manager().Kill(target, complete); }
int Tweens::Kill(const Transform* target, bool complete) { return Manager().Kill(target, complete); }

// The lambdas hold the transform by pointer; the object target guarantees they
// never run once it is destroyed.

Tween DOMove(Transform& transform, Vec3 to, float seconds) {
  // The lambdas copy this pointer, so they can outlive the call. Getter and setter must use the
  // same space: reading world and writing local would make the object jump under a moved parent.
  Transform* t = &transform;
  return Tweens::To([t] { return t->GetPosition(); }, [t](Vec3 v) { t->SetPosition(v); }, to, seconds).SetTarget(t);
}

Tween DOLocalMove(Transform& transform, Vec3 to, float seconds) {
  Transform* t = &transform;
  return Tweens::To([t] { return t->localPosition; }, [t](Vec3 v) { t->localPosition = v; }, to, seconds).SetTarget(t);
}

Tween DOScale(Transform& transform, Vec3 to, float seconds) {
  Transform* t = &transform;
  return Tweens::To([t] { return t->localScale; }, [t](Vec3 v) { t->localScale = v; }, to, seconds).SetTarget(t);
}

// All three axes end equal whatever the starting proportions; a target of 2 ends at {2, 2, 2}.
Tween DOScale(Transform& transform, float to, float seconds) { return DOScale(transform, Vec3{to, to, to}, seconds); }

// The angle is blended as a plain float with no shortest-way wrapping: a getter value of 350 and a
// target of 10 turn back through 340 degrees, not forward through 20.
Tween DORotate(Transform& transform, float degrees, float seconds) {
  Transform* t = &transform;
  return Tweens::To([t] { return t->GetRotation(); }, [t](float v) { t->SetRotation(v); }, degrees, seconds)
      .SetTarget(t);
}

Tween DOPunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
  Transform* t = &transform;
  return Tweens::Manager()
      .Punch([t] { return t->localScale; }, [t](Vec3 v) { t->localScale = v; }, punch, seconds, vibrato, elasticity)
      .SetTarget(t);
}

Tween DOShakePosition(Transform& transform, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  Transform* t = &transform;
  // The manager takes strength before seconds, the reverse of this function's own parameters.
  return Tweens::Manager()
      .Shake([t] { return t->localPosition; }, [t](Vec3 v) { t->localPosition = v; }, strength, seconds, vibrato,
             randomness, fadeOut)
      .SetTarget(t);
}

Tween DOShakeRotation(Transform& transform, float seconds, float degrees, int vibrato, float randomness, bool fadeOut) {
  Transform* t = &transform;
  // Works on the local angle, unlike DORotate, so turning a parent during the shake does not
  // disturb the value it returns to.
  return Tweens::Manager()
      .Shake([t] { return t->localRotation; }, [t](float v) { t->localRotation = v; }, degrees, seconds, vibrato,
             randomness, fadeOut)
      .SetTarget(t);
}

}  // namespace engine
