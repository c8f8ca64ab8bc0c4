#pragma once
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleBurst.h"
#include "engine/routines/Routine.h"
#include "game/audio/SoundBank.h"
#include "game/data/tables/DamageInfo.h"

namespace engine {
class Collider2D;
}

namespace Tavrin::GamePlay {

/// Hero02's damage field: a poison cloud at the aimed point that hits every
/// enemy inside it `_maxDamageTime` times, `_activeDmgRate` seconds apart (the
/// first at once), then goes back to the hero pool.
class Hero02Skill01 : public engine::Component {
 public:
  static constexpr float DAMAGE_RADIUS = 2;
  static constexpr std::size_t MAX_HITS = 10;  // per tick; enemies beyond are not hit by that tick

  engine::Ref<engine::GameObject> _mainFX;
  engine::Ref<engine::ParticleBurst> _tickFX;  // a puff on every tick
  engine::Ref<engine::AudioSource> _audioSource;
  Audio::Clip _burstClip;  // the flask breaking
  int _maxDamageTime = 5;
  float _activeDmgRate = 0.2f;  // seconds between ticks
  Data::DamageInfo _dmgInfo;
  bool _canDamage = false;
  std::array<engine::Collider2D*, MAX_HITS> _hits{};
  int _countDmgTime = 0;  // ticks done

  /// Starts the field with the hero's skill hit.
  void SetData(const Data::DamageInfo& dmgInfo);
  /// Stops it: no routines, hidden, no damage, no ticks done.
  void Reset();

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  engine::Routine IEActiveDamage();
  void Tick();
};

}  // namespace Tavrin::GamePlay
