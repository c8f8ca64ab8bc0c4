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

namespace {

// A clip the data lacks goes through the name, which tells the designer once.
engine::TrackEntry* Play(engine::SkeletonAnimation& s, const engine::AnimationClip* clip, engine::ClipRef& ref,
                         bool loop) {
  return clip ? s.SetAnimation(0, *clip, loop) : s.SetAnimation(0, ref.name(), loop);
}

}  // namespace

float UnitAnimation::SetLoop(engine::ClipRef& ref) {
  engine::SkeletonAnimation* s = Skeleton();
  if (!s) return 0;
  const engine::AnimationClip* clip = ref.In(*s);
  if (clip && s->IsPlaying(*clip)) return 0;
  engine::TrackEntry* entry = Play(*s, clip, ref, true);
  return entry ? entry->duration() : 0;
}

float UnitAnimation::SetOnce(engine::ClipRef& ref) {
  engine::SkeletonAnimation* s = Skeleton();
  if (!s) return 0;
  engine::TrackEntry* entry = Play(*s, ref.In(*s), ref, false);
  return entry ? entry->duration() : 0;
}

}  // namespace Tavrin::GamePlay
