#pragma once
// One slot of the tween table. Internal to the tween engine.
#include <limits>
#include <string_view>
#include <variant>

#include "engine/core/Object.h"
#include "engine/tween/TweenTracks.h"

namespace engine {

struct TweenRecord {
  static constexpr std::uint32_t kNoParent = std::numeric_limits<std::uint32_t>::max();

  using Track = std::variant<tweening::ValueTrack<float>, tweening::ValueTrack<Vec2>, tweening::ValueTrack<Vec3>,
                             tweening::ValueTrack<Color>, tweening::KeyframeTrack<float>, tweening::KeyframeTrack<Vec3>,
                             tweening::CounterTrack, tweening::SequenceTrack>;

  // Timing, read every frame.
  double elapsed = 0;  // own-clock seconds since it was made, delay included (not used when nested)
  double duration = 0;
  double delay = 0;
  double stepSeconds = 0;  // the clock the value shows moves in steps this long (0: smoothly)
  int loops = 1;           // -1: endless
  std::uint32_t generation = 1;
  std::uint32_t parent = kNoParent;  // the sequence it was placed in
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool alive = false;
  bool paused = false;
  bool unscaled = false;
  bool started = false;
  bool completeFired = false;

  ObjectId targetObject;            // set when the target is an engine Object
  const void* targetKey = nullptr;  // the target's address, for Kill(target)

  EaseFunction customEase;
  std::function<void()> onStart, onUpdate, onComplete;
  Track track;

  bool IsSequence() const { return std::holds_alternative<tweening::SequenceTrack>(track); }
  bool IsNested() const { return parent != kNoParent; }
  /// The target was an engine Object that has since been destroyed.
  bool TargetGone() const { return !targetObject.IsNull() && Object::Find(targetObject) == nullptr; }
  /// Delay plus every loop; infinite when endless.
  double TotalLength() const { return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops; }
};

}  // namespace engine

namespace engine::tweening {
/// A length of time given to the tween engine; a bad one is reported and taken as 0.
float CheckSeconds(float seconds, std::string_view what);
}  // namespace engine::tweening
