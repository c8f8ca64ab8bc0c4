/*
 * Takes an enemy's damage and runs its death. TakeHit lowers the health and shows the hit; at zero
 * or below it starts IEDead, which reports the death, plays the animation and then gives the unit
 * back to the pool. For the next life, Reset or SetMaxHP refills the health and ResetAll restores
 * the collider and picture, while EnemyActionController::ResetAll sets State back to ALIVE.
 */
#include "game/battle/enemies/UnitHealth.h"

#include "engine/core/GameObject.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/GameplayPrefabs.h"
#include "game/battle/enemies/EnemyActionController.h"

namespace Tavrin::GamePlay {

void UnitHealth::Awake() {
  if (!unitAnimation) unitAnimation = gameObject().GetComponent<UnitAnimation>();
  if (!skeletonTint) skeletonTint = gameObject().GetComponent<SkeletonTint>();
  if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
  if (!colliderObject) colliderObject = gameObject().FindChild("Collider");
}

void UnitHealth::TakeHit(const Data::HitDamage& damage) {
  // A hit during the death animation would otherwise start IEDead again and report the same death
  // twice.
  if (State == UnitState::DEAD) return;
  curHP -= damage.amount;
  if (HPBar* bar = hpBar.Get()) bar->UpdateHPBar(curHP, maxHP);
  const engine::Vec3 position = transform().GetPosition();
  GameplayPrefabs* prefabs = GameplayPrefabs::Current();
  if (prefabs) prefabs->SpawnTextDamage(position, damage);
  if (SkeletonTint* tint = skeletonTint.Get()) tint->Takehit();
  if (curHP > 0) {
    if (prefabs) prefabs->SpawnHitEnemyEF(position);
    return;
  }
  // A dead unit neither walks nor strikes again: its attack cycle ends with it.
  StopAllCoroutines();
  if (auto* enemy = gameObject().GetComponent<EnemyActionController>()) enemy->StopAllCoroutines();
  // Has to come after the stop above, which would end this routine as well.
  StartCoroutine(IEDead());
}

engine::Routine UnitHealth::IEDead() {
  State = UnitState::DEAD;
  // HPBar treats zero of zero as full health and hides the bar.
  if (HPBar* bar = hpBar.Get()) bar->UpdateHPBar(0, 0);
  // The body takes no further part in collisions while its animation plays.
  if (engine::GameObject* collider = colliderObject.Get()) collider->SetActive(false);
  GameplayManager* manager = GameplayManager::Current();
  if (auto* enemy = gameObject().GetComponent<EnemyActionController>(); enemy && manager) manager->OnEnemyDie(*enemy);

  const float length = unitAnimation ? unitAnimation->SetDie() : 0;
  if (GameplayPrefabs* prefabs = GameplayPrefabs::Current()) prefabs->SpawnHitDeadEnemyEF(transform().GetPosition());
  if (engine::AudioSource* source = audioSource.Get(); source && _deadClip) {
    source->clip = _deadClip;
    source->Play();
  }
  // Forced, so the tint spans the whole death instead of the short hit tint just started. A length
  // of 0 falls back to hitDuraiton.
  if (SkeletonTint* tint = skeletonTint.Get()) tint->Takehit(length, true);
  co_await engine::WaitForSeconds{length};

  if (engine::GameObject* picture = animationObject.Get()) picture->SetActive(false);
  // The manager is fetched again because the battle may have ended during the wait.
  if (GameplayManager* m = GameplayManager::Current()) m->DespawnEnemy(transform());
}

void UnitHealth::SetMaxHP(int hp) {
  maxHP = hp;
  Reset();
}

void UnitHealth::Reset() {
  curHP = maxHP;
  if (HPBar* bar = hpBar.Get()) bar->UpdateHPBar(curHP, maxHP);
}

void UnitHealth::ResetAll() {
  if (SkeletonTint* tint = skeletonTint.Get()) tint->Reset();
  // A death routine still waiting from the last life would hide the picture and despawn the reused
  // unit.
  StopAllCoroutines();
  if (engine::GameObject* collider = colliderObject.Get()) collider->SetActive(true);
  if (engine::GameObject* picture = animationObject.Get()) picture->SetActive(true);
}

void UnitHealth::Despawn() {
  if (GameplayManager* manager = GameplayManager::Current()) manager->DespawnEnemy(transform());
}

}  // namespace Tavrin::GamePlay
