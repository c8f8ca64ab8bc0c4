/*
 * Builds the clips and skins that SkeletonAnimation plays and finds them by name. It guarantees
 * what the player relies on: clip lengths above zero, and events inside their clip in time order.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {
namespace {
constexpr float kShortestClip = 0.01f;
}  // namespace

AnimationClip::AnimationClip(std::string name, float duration, PuppetMotion motion)
    : name_(std::move(name)), duration_(duration), motion_(motion) {
  // The negated test refuses NaN as well as zero and negative lengths.
  if (!(duration_ > 0)) {
    Log::Warning("Animation \"{0}\": length {1} s refused; it lasts {2} s", name_, duration, kShortestClip);
    duration_ = kShortestClip;
  }
}

AnimationClip& AnimationClip::AddEvent(std::string name, float time) {
  AnimationEvent event;
  event.name = std::move(name);
  event.time = time;
  return AddEvent(std::move(event));
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
  if (!(event.time >= 0 && event.time <= duration_)) {
    // In a clip of 1 s, an event at 1.2 moves to 1; a negative or NaN time moves to 0.
    const float moved = event.time > duration_ ? duration_ : 0;
    Log::Warning("Animation \"{0}\": event \"{1}\" at {2} s lies outside its {3} s; moved to {4} s", name_, event.name,
                 event.time, duration_, moved);
    event.time = moved;
  }
  // upper_bound places an event after those of equal time, so they fire in the order they were
  // added.
  const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                   [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
  return *this;
}

AnimationClip& SkeletonData::AddAnimation(std::string name, float duration, PuppetMotion motion) {
  if (FindAnimation(name)) Log::Warning("Skeleton \"{0}\": a second animation \"{1}\" hides the first", name_, name);
  // Added at the front, where FindAnimation looks first, so the newest of two equal names wins.
  // Growing a deque at its ends keeps references to its clips valid.
  return clips_.emplace_front(std::move(name), duration, motion);
}

void SkeletonData::AddSkin(std::string name, std::string picture) {
  skins_.push_back({std::move(name), std::move(picture)});
}

const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
  for (const AnimationClip& clip : clips_)
    if (clip.name() == name) return &clip;
  return nullptr;
}

// Unlike with animations, the first skin added under a name wins.
const Skin* SkeletonData::FindSkin(std::string_view name) const {
  for (const Skin& skin : skins_)
    if (skin.name == name) return &skin;
  return nullptr;
}

}  // namespace engine
