#pragma once
#include <functional>

#include "engine/tween/TweenManager.h"

namespace engine {

class Transform;

/// Tweens on the running engine, for game code: Tweens::To(...), Tweens::Kill(target).
/// See TweenManager for what each one does.
///
/// A tween whose getter or setter reaches into an object must have that object
/// (or its component or transform) as its target: then it ends, untouched, once
/// the object is destroyed. Without a target nothing protects the lambdas.
struct Tweens {
  static TweenManager& Manager();

  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds);
  static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float seconds);
  static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float seconds);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float seconds);
  static Tween Counter(int from, int to, float seconds, std::function<void(int)> onValue);
  static Sequence NewSequence();
  static int Kill(const Object* target, bool complete = false);
  static int Kill(const void* target, bool complete = false);
  /// A transform stands for its game object.
  static int Kill(const Transform* target, bool complete = false);
};

// Shortcuts on a transform. Each tween's target is the transform's game object,
// so destroying the object ends them and DOKill(transform) or Kill(object) finds them.

/// To a world position.
Tween DOMove(Transform& transform, Vec3 to, float seconds);
Tween DOLocalMove(Transform& transform, Vec3 to, float seconds);
Tween DOScale(Transform& transform, Vec3 to, float seconds);
Tween DOScale(Transform& transform, float to, float seconds);  // the same on every axis
/// To a world rotation in degrees, counted through: 0 to 720 turns twice.
Tween DORotate(Transform& transform, float degrees, float seconds);
/// Punches the local scale (see TweenManager::Punch).
Tween DOPunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Shakes the local position, so the object lands back exactly where it was.
Tween DOShakePosition(Transform& transform, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
/// Shakes the local rotation by up to `degrees`.
Tween DOShakeRotation(Transform& transform, float seconds, float degrees, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
/// Kills every tween whose target is the transform's object. Returns how many.
inline int DOKill(Transform& transform, bool complete = false) { return Tweens::Kill(&transform, complete); }

}  // namespace engine
