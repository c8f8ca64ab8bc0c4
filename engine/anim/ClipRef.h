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

 private:
  std::string name_;
  std::shared_ptr<const SkeletonData> data_;  // held, so no other data can come to its address
  const AnimationClip* clip_ = nullptr;
};

}  // namespace engine
