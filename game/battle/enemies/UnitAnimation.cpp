#include "game/battle/enemies/UnitAnimation.h"

#include "engine/core/GameObject.h"

namespace Tavrin::GamePlay {

void UnitAnimation::Awake() {
  if (!skeleton) skeleton = gameObject().GetComponent<engine::SkeletonAnimation>();
  engine::SkeletonAnimation* s = Skeleton();
  if (!s) return;
  // Attached once for the instance's whole life: a pooled unit is reused many
  // times, and the skeleton only plays (and fires events) while the unit is active.
  listener_ = s->events.Add([this](engine::TrackEntry&, const engine::AnimationEvent& e) {
    if (e.name == RANGE_ATTACK_EVENT && rangeAtkAction && IsActiveAndEnabled()) rangeAtkAction();
  });
}

void UnitAnimation::OnDestroy() {
  if (engine::SkeletonAnimation* s = Skeleton(); s && listener_) s->events.Remove(listener_);
  listener_ = 0;
}

engine::SkeletonAnimation* UnitAnimation::Skeleton() { return skeleton.Get(); }

float UnitAnimation::SetLoop(engine::ClipRef& clip) {
  engine::SkeletonAnimation* s = Skeleton();
  if (!s || clip.PlaysOn(*s)) return 0;
  engine::TrackEntry* entry = clip.StartOn(*s, 0, true);
  return entry ? entry->duration() : 0;
}

float UnitAnimation::SetOnce(engine::ClipRef& clip) {
  engine::SkeletonAnimation* s = Skeleton();
  if (!s) return 0;
  engine::TrackEntry* entry = clip.StartOn(*s, 0, false);
  return entry ? entry->duration() : 0;
}

}  // namespace Tavrin::GamePlay
