/*
 * Deals damage in ticks from `FixedUpdate`, with a coroutine re-arming `_canDamage` after each
 * one. `SetData` starts the field, and `Reset` clears it on enabling, restarting and finishing.
 */
#include "game/battle/skills/Hero02Skill01.h"

#include "engine/core/GameObject.h"
#include "game/battle/skills/AreaDamage.h"
#include "game/battle/skills/SkillPool.h"

namespace Tavrin::GamePlay {

void Hero02Skill01::OnEnable() { Reset(); }

void Hero02Skill01::Reset() {
  // A wait left over from an earlier use would otherwise re-arm the damage in the middle of the
  // next one.
  StopAllCoroutines();
  if (engine::GameObject* fx = _mainFX.Get()) fx->SetActive(false);
  _canDamage = false;
  _countDmgTime = 0;
}

void Hero02Skill01::SetData(const Data::DamageInfo& dmgInfo) {
  Reset();
  _dmgInfo = dmgInfo;
  _canDamage = true;
  if (engine::GameObject* fx = _mainFX.Get()) fx->SetActive(true);
  if (engine::AudioSource* source = _audioSource.Get(); source && _burstClip) {
    source->clip = _burstClip;
    source->Play();
  }
}

void Hero02Skill01::FixedUpdate() {
  if (!_canDamage) return;
  // Checked only when armed, so the last tick also gets its full wait. With 5 ticks 0.2 seconds
  // apart, they fall at about 0, 0.2, 0.4, 0.6 and 0.8, and the field leaves at about 1.0.
  if (_countDmgTime >= _maxDamageTime) {
    Reset();
    return ReturnToHeroPool(gameObject());
  }
  Tick();
}

void Hero02Skill01::Tick() {
  DealAreaDamage(transform().GetPosition().xy(), DAMAGE_RADIUS, _hits, _dmgInfo);
  if (engine::ParticleBurst* puff = _tickFX.Get()) puff->Play();
  _canDamage = false;
  ++_countDmgTime;
  StartCoroutine(IEActiveDamage());
}

engine::Routine Hero02Skill01::IEActiveDamage() {
  co_await engine::WaitForSeconds{_activeDmgRate};
  _canDamage = true;
}

}  // namespace Tavrin::GamePlay
