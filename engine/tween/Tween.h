#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
class Transform;
class TweenManager;
struct TweenRecord;

/// How a tween repeats: from the start again, back and forth, or from the start
/// again shifted by one more whole change each time (a counter that keeps climbing).
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

/// Names one tween: its slot and the generation the slot had when it was made.
struct TweenId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  constexpr bool operator==(const TweenId&) const = default;
};

/// A handle to a tween. Setters chain; they shape the tween and take effect
/// before its first frame, and timing (delay, loops) can be set only until it
/// starts. Once the tween has finished or been killed every call does nothing,
/// so keeping a handle around is always safe. A default handle names no tween.
/// Handles must not outlive the engine whose tweens they name.
class Tween {
 public:
  Tween() = default;
  Tween(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}

  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseFunction curve);
  /// Seconds to wait before the first loop (once, not per loop).
  Tween& SetDelay(float seconds);
  /// `loops` plays (-1: endless) of the given kind.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// true: real time, running on while the game is paused or slowed; false (the default): game time.
  Tween& SetUpdate(bool unscaledTime);
  /// The value moves in steps, this many a second, instead of every frame: an
  /// endless idle animation then leaves the frames between unchanged, and a window
  /// that draws only what changed draws them no more (0: every frame).
  Tween& SetStepRate(float stepsPerSecond);
  /// Kill(target) finds the tween by this; a destroyed Object target kills the
  /// tween before it could touch the object.
  Tween& SetTarget(const Object* target);
  /// A transform stands for its game object.
  Tween& SetTarget(const Transform* target);
  /// Any other pointer, used only as a name for Kill(target).
  Tween& SetTarget(const void* id);
  /// The end value is read as a change from the value at the start.
  Tween& SetRelative(bool relative = true);
  /// Plays from the given value to the current one instead: the value jumps to
  /// the given one now (or to current + given when `relative`).
  Tween& From(bool relative = false);

  /// After the delay, before the first value is set.
  Tween& OnStart(std::function<void()> callback);
  /// After every frame's value is set.
  Tween& OnUpdate(std::function<void()> callback);
  /// Once at the natural end, after the last value is set; not on Kill.
  Tween& OnComplete(std::function<void()> callback);

  /// Stops the tween where it is; with `complete` it first jumps to its end
  /// value and OnComplete fires.
  void Kill(bool complete = false);
  /// Jumps to the end value (the end of the current loop if endless), fires OnComplete, and ends.
  void Complete();
  void Pause();
  void Play();
  /// Back to the start value, the delay waits again, and it plays.
  void Restart();

  /// Not yet finished nor killed.
  bool IsActive() const;
  /// Active and not paused.
  bool IsPlaying() const;

  TweenId id() const { return id_; }
  TweenManager* manager() const { return manager_; }

 protected:
  TweenRecord* Get() const;  // nullptr once finished or killed

  TweenManager* manager_ = nullptr;
  TweenId id_;
};

/// A tween made of tweens and callbacks laid out on its own timeline. Fill it
/// before it starts (the frame after it is made); the tweens placed in it are
/// driven by its clock alone and cannot be paused, restarted or completed on
/// their own. It has loops, a delay and OnComplete but no ease. Killing it kills them.
class Sequence : public Tween {
 public:
  Sequence() = default;
  Sequence(TweenManager* manager, TweenId id) : Tween(manager, id) {}

  /// Places the tween (its delay and loops included) after everything so far.
  Sequence& Append(const Tween& tween);
  /// Starts the tween together with the one placed last.
  Sequence& Join(const Tween& tween);
  /// Places the tween at `seconds` from the sequence's start.
  Sequence& Insert(float seconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float seconds, std::function<void()> callback);
};

}  // namespace engine
