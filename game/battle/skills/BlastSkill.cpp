/*
 * Runs a delayed blast as one coroutine, from the drop through the explosion to the return to the
 * pool. The coroutine only arms `_canDamage`; `FixedUpdate` deals the damage and disarms it, so
 * the blast hits once. Data must be set before the burst.
 */
#include "game/battle/skills/BlastSkill.h"

#include "engine/core/GameObject.h"
#include "game/battle/skills/AreaDamage.h"
#include "game/battle/skills/ScreenPunch.h"
#include "game/battle/skills/SkillPool.h"

namespace Tavrin::GamePlay {

void BlastSkill::OnEnable() {
  _canDamage = false;
  if (engine::GameObject* fx = _mainFX.Get()) fx->SetActive(false);
  RestLook();
}

void BlastSkill::Begin() { StartCoroutine(IEBlast()); }

engine::Routine BlastSkill::IEBlast() {
  OnDrop();
  co_await engine::WaitForSeconds{_dropDuration};
  // The drop and the explosion share one audio source, so the drop's sound ends before the next
  // clip is set.
  StopSound();
  OnLand();
  _canDamage = true;
  if (engine::GameObject* fx = _mainFX.Get()) fx->SetActive(true);
  Play(ExplosionClip());
  PunchScreen(PUNCH_STRENGTH, PUNCH_SECONDS);
  // Has to outlast a physics step, or the object would leave before `FixedUpdate` deals the
  // damage.
  co_await engine::WaitForSeconds{_explosionDuration};
  StopSound();
  if (engine::GameObject* fx = _mainFX.Get()) fx->SetActive(false);
  RestLook();
  ReturnToHeroPool(gameObject());
}

void BlastSkill::FixedUpdate() {
  if (!_canDamage) return;
  DealAreaDamage(transform().GetPosition().xy(), _dmgRadius, _hits, _dmgInfo);
  _canDamage = false;
}

void BlastSkill::Play(const Audio::Clip& clip) {
  engine::AudioSource* source = _audioSource.Get();
  if (!source || !clip) return;
  source->clip = clip;
  source->Play();
}

void BlastSkill::StopSound() {
  if (engine::AudioSource* source = _audioSource.Get()) source->Stop();
}

}  // namespace Tavrin::GamePlay
