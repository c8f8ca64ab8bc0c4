/*
 * Runs an enemy's cycle through its animation clips. Update moves it only while the march clip
 * plays, and the attack clip's hit event damages the wall. TakeHit starts the death clip at zero
 * health, and the end of that clip calls Respawn, which starts the march again. Start must run
 * first, as it finds the skeleton and fills the health.
 */
#include "examples/sample/SampleEnemy.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "examples/sample/SampleBattle.h"
#include "examples/sample/SampleSorting.h"
#include "examples/sample/SampleUnits.h"

namespace engine::sample {
namespace {
constexpr Color HIT_FLASH{255, 120, 110, 255};
}  // namespace

Vec2 SampleEnemy::AimPoint() const {
  const float height = skeleton_ ? skeleton_->puppetStyle.size : 1;
  return transform().GetPosition().xy() + Vec2{0, height * 0.5f};
}

void SampleEnemy::Start() {
  skeleton_ = gameObject().GetComponent<SkeletonAnimation>();
  if (GameObject* picture = gameObject().FindChild("Picture")) picture_ = picture->GetComponent<SpriteRenderer>();
  // Without a skeleton the health stays 0, so the enemy counts as dead and ignores hits.
  if (!skeleton_) return;
  // The listener captures `this`, so its id is kept for OnDestroy to remove it.
  eventsId_ = skeleton_->events.Add([this](TrackEntry&, const AnimationEvent& e) { OnAnimationEvent(e); });
  health_ = maxHealth;
  const bool atWall = transform().localPosition.y <= wallLine;
  skeleton_->SetAnimation(0, atWall ? ATTACK : MARCH, true);
  skeleton_->Advance(phase);
}

void SampleEnemy::OnDestroy() {
  if (skeleton_) skeleton_->events.Remove(eventsId_);
}

void SampleEnemy::Update() {
  if (!skeleton_) return;
  Vec3 p = transform().localPosition;
  if (IsAlive() && skeleton_->IsPlaying(MARCH)) {
    p.y -= speed * Time::DeltaTime();
    if (p.y <= wallLine) {
      // A long frame may step past the line, so the feet are put back on it.
      p.y = wallLine;
      skeleton_->SetAnimation(0, ATTACK, true);
    }
    transform().localPosition = p;
  }
  // Lower on the field is nearer: drawn over the ones behind.
  if (picture_) picture_->sortingOrder = UNITS_FRONT - static_cast<int>(p.y * 10);
}

void SampleEnemy::OnAnimationEvent(const AnimationEvent& event) {
  if (event.name != HIT_EVENT || !IsAlive()) return;
  if (ParticleBurst* burst = dust.Get()) burst->Play();
  if (SampleBattle* b = battle.Get()) b->DamageWall(wallDamage);
}

void SampleEnemy::TakeHit(float damage) {
  // Hits during the death clip stop here, so the reward is paid once per fall.
  if (!IsAlive() || !skeleton_) return;
  health_ -= damage;
  skeleton_->Flash(HIT_FLASH, 0.25f);
  // The last hit can take health below zero; the clamp keeps the bar at 0. With 15 of 60 left it
  // shows 0.25.
  if (SpriteRenderer* fill = healthFill.Get()) fill->fill.amount = Clamp01(health_ / maxHealth);
  if (IsAlive()) return;
  if (GameObject* bar = healthBar.Get()) bar->SetActive(false);
  if (ParticleBurst* burst = coinDrop.Get()) burst->Play();
  if (SampleBattle* b = battle.Get()) b->coins += reward;
  if (TrackEntry* death = skeleton_->SetAnimation(0, DEATH, false))
    death->onComplete = [this](TrackEntry&) { Respawn(); };
}

// Refilling the health makes IsAlive true again, so ClosestEnemy can pick this enemy from the top
// of the field.
void SampleEnemy::Respawn() {
  transform().localPosition.y = respawnY;
  transform().localScale = {0.2f, 0.2f, 1};  // pops in where it comes back
  DOScale(transform(), 1.0f, 0.35f).SetEase(Ease::OutBack);
  health_ = maxHealth;
  if (SpriteRenderer* fill = healthFill.Get()) fill->fill.amount = 1;
  if (GameObject* bar = healthBar.Get()) bar->SetActive(true);
  skeleton_->SetAnimation(0, MARCH, true);
}

}  // namespace engine::sample
