#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

class SkeletonAnimation;

/// One animation playing (or queued) on a track. Valid until it is replaced,
/// cleared or followed by the next queued one; keep it no longer than that.
struct TrackEntry {
  const AnimationClip* animation = nullptr;
  int trackIndex = 0;
  bool loop = false;
  /// Seconds played, on the skeleton's clock and playback speed; grows past
  /// the clip's length (over loops, or while a one-shot holds its end).
  double trackTime = 0;
  /// Told at each loop's end, or once at the end of a one-shot.
  std::function<void(TrackEntry&)> onComplete;
  std::function<void(TrackEntry&, const AnimationEvent&)> onEvent;

  const std::string& name() const { return animation->name(); }
  float duration() const { return animation->duration(); }
  /// Time within the clip now: wrapped in a loop, held at the end of a one-shot.
  double AnimationTime() const {
    const double d = duration();
    return loop ? std::fmod(trackTime, d) : std::min(trackTime, d);
  }
  /// The clip has played to its end at least once.
  bool IsComplete() const { return trackTime >= duration(); }

 private:
  friend class SkeletonAnimation;
  double startAfter_ = 0;     // queued: the previous entry's track time at which this one takes over
  std::uint64_t serial_ = 0;  // changes when the entry is retired, so stale pointers are recognised
  bool applied_ = false;      // played at least once (events at time 0 fire on the first play)
  bool completed_ = false;    // a one-shot's completion was told
};

}  // namespace engine
