#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"

namespace engine {

/// A clip of a skeleton found by name once, and again only when the skeleton gets other data: a
/// unit that asks every frame whether its loop plays compares pointers instead of names.
class ClipRef {
 public:
  explicit ClipRef(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  /// The clip of that name in the skeleton's data; nullptr when it has none.
  const AnimationClip* In(const SkeletonAnimation& skeleton) {
    if (skeleton.skeletonData() != data_.get()) {
      data_ = skeleton.sharedSkeletonData();
      clip_ = data_ ? data_->FindAnimation(name_) : nullptr;
    }
    return clip_;
  }
  /// It is the track's current clip.
  bool PlaysOn(const SkeletonAnimation& skeleton, int track = 0) {
    const AnimationClip* clip = In(skeleton);
    return clip && skeleton.IsPlaying(*clip, track);
  }
  /// Starts it on the track; a name the data lacks goes through the name, which tells the designer once.
  TrackEntry* StartOn(SkeletonAnimation& skeleton, int track, bool loop) {
    const AnimationClip* clip = In(skeleton);
    return clip ? skeleton.SetAnimation(track, *clip, loop) : skeleton.SetAnimation(track, name_, loop);
  }

 private:
  std::string name_;
  std::shared_ptr<const SkeletonData> data_;  // held, so no other data can come to its address
  const AnimationClip* clip_ = nullptr;
};

}  // namespace engine
