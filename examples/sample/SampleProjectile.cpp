/*
 * Carries one reusable shot from Launch to Land. While flying_ is set, Update follows the target
 * and moves the shot; on arrival Land hides the picture, plays the burst and deals the damage.
 * After that Update only counts down the trail's remaining time, until the next Launch shows
 * everything again.
 */
#include "examples/sample/SampleProjectile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "examples/sample/SampleEnemy.h"

namespace engine::sample {

void SampleProjectile::Awake() {
  picture_ = gameObject().GetComponent<SpriteRenderer>();
  trail_ = gameObject().GetComponent<TrailRenderer>();
}

void SampleProjectile::Launch(Vec2 from, SampleEnemy& target) {
  transform().localPosition = Vec3(from, 0);
  target_ = &target;
  aim_ = target.AimPoint();
  flying_ = true;
  if (picture_) picture_->SetEnabled(true);
  if (trail_) {
    trail_->SetEnabled(true);
    trail_->Clear();  // a reused shot must not trail from where it last landed
  }
}

void SampleProjectile::Update() {
  const float dt = Time::DeltaTime();
  if (!flying_) {
    // Switches the trail off once, on the frame the countdown reaches zero; after that the first
    // test fails.
    if (trailLeft_ > 0 && (trailLeft_ -= dt) <= 0 && trail_) trail_->SetEnabled(false);
    return;
  }
  // When the target dies or goes away, aim_ keeps its last point and the shot flies on to it.
  if (SampleEnemy* target = target_.Get(); target && target->IsAlive()) aim_ = target->AimPoint();
  const Vec2 at = transform().localPosition.xy();
  const Vec2 toAim = aim_ - at;
  const float step = speed * dt;
  // Landing once a step covers the distance left prevents overshooting: at speed 10 and a frame of
  // 0.1 s, a shot 0.8 away lands now. It also means a zero-length vector is never normalized
  // below.
  if (toAim.Length() <= step) {
    transform().localPosition = Vec3(aim_, 0);
    Land();
    return;
  }
  const Vec2 direction = toAim.Normalized();
  transform().localPosition = Vec3(at + direction * step, 0);
  // The pictures point up; turn them to the way they fly.
  transform().localRotation = std::atan2(direction.y, direction.x) * kRad2Deg - 90;
}

void SampleProjectile::Land() {
  flying_ = false;
  if (picture_) picture_->SetEnabled(false);
  trailLeft_ = trail_ ? trail_->time : 0;
  if (ParticleBurst* burst = impact.Get()) {
    burst->transform().localPosition = Vec3(aim_, 0);
    burst->Play();
  }
  if (SampleEnemy* target = target_.Get()) target->TakeHit(damage);
}

}  // namespace engine::sample
