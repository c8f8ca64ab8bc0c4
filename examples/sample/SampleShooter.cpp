/*
 * Times the shots and picks their targets. Update counts wait_ down; without a skeleton it calls
 * Fire directly, otherwise it starts the attack clip and Fire runs from the handler that Start
 * added for the clip's hit event. With a guide line set, Aim also turns the object towards the
 * closest enemy every frame.
 */
#include "examples/sample/SampleShooter.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "examples/sample/SampleBattle.h"
#include "examples/sample/SampleEnemy.h"
#include "examples/sample/SampleProjectile.h"
#include "examples/sample/SampleUnits.h"

namespace engine::sample {

void SampleShooter::Start() {
  wait_ = firstShot;
  skeleton_ = gameObject().GetComponent<SkeletonAnimation>();
  if (!skeleton_) return;
  eventsId_ = skeleton_->events.Add([this](TrackEntry&, const AnimationEvent& e) {
    if (e.name == HIT_EVENT) Fire();
  });
  skeleton_->SetAnimation(0, IDLE, true);
  skeleton_->Advance(firstShot);  // heroes breathe out of step
}

void SampleShooter::OnDestroy() {
  // The handler captures this, so it must be removed before the shooter is gone.
  if (skeleton_) skeleton_->events.Remove(eventsId_);
}

void SampleShooter::Update() {
  if (aimGuide) Aim();
  if ((wait_ -= Time::DeltaTime()) > 0) return;
  // Adding the period instead of resetting keeps the overshoot: a wait_ of -0.02 becomes 1.18, so
  // the average pace holds at any frame rate.
  wait_ += period;
  if (!skeleton_) {
    Fire();
    return;
  }
  skeleton_->SetAnimation(0, ATTACK, false);  // the shot leaves on the clip's event
  skeleton_->AddAnimation(0, IDLE, true);
}

void SampleShooter::Aim() {
  LineRenderer* guide = aimGuide.Get();
  const SampleBattle* b = battle.Get();
  SampleEnemy* target = b ? b->ClosestEnemy(transform().GetPosition().xy()) : nullptr;
  guide->SetEnabled(target != nullptr);
  if (!target) return;
  const Vec2 from = transform().GetPosition().xy();
  const Vec2 to = target->AimPoint();
  const Vec2 d = to - from;
  // A target straight above gives 90 degrees; a picture already drawn at 90 then needs no turn.
  transform().localRotation = std::atan2(d.y, d.x) * kRad2Deg - pictureAngle;
  guide->points = {Vec3(from + d.Normalized() * 0.6f, 0), Vec3(to, 0)};
}

void SampleShooter::Fire() {
  // The muzzle offset is added unrotated, so it doesn't follow the turn made in Aim.
  const Vec2 from = transform().GetPosition().xy() + muzzle;
  SampleBattle* b = battle.Get();
  SampleProjectile* shot = projectile.Get();
  if (!b || !shot) return;
  if (SampleEnemy* target = b->ClosestEnemy(from)) shot->Launch(from, *target);
}

}  // namespace engine::sample
