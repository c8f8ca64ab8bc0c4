#include "game/battle/enemies/SkeletonTint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tavrin::GamePlay {

void SkeletonTint::Awake() {
  if (!skeleton) skeleton = gameObject().GetComponent<engine::SkeletonAnimation>();
}

void SkeletonTint::Takehit(float duration, bool force) {
  if (isShowing && force) Reset();
  const float length = duration > 0 ? duration : hitDuraiton;
  // A tint that shows and is not forced lasts until the later of the two ends.
  left_ = isShowing ? std::max(left_, length) : length;
  isShowing = true;
  Paint(hitColor);
}

void SkeletonTint::Reset() {
  isShowing = false;
  left_ = 0;
  Paint(defaultColor);
}

void SkeletonTint::Update() {
  if (!isShowing) return;
  left_ -= engine::Time::DeltaTime();
  if (left_ <= 0) Reset();
}

void SkeletonTint::Paint(engine::Color color) {
  if (engine::SkeletonAnimation* s = skeleton.Get()) s->color = color;
}

}  // namespace Tavrin::GamePlay
