#pragma once
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/audio/SoundBank.h"
#include "game/data/tables/DamageInfo.h"

namespace engine {
class Collider2D;
}

namespace Tavrin::GamePlay {

/// A skill object that waits `_dropDuration`, then bursts once: every living
/// enemy within `_dmgRadius` (up to MAX_HITS of them) takes the skill hit in
/// the next physics step, the explosion shows for `_explosionDuration`, and
/// the object goes back to the hero pool. The kinds differ in what the wait
/// looks and sounds like.
class BlastSkill : public engine::Component {
 public:
  static constexpr std::size_t MAX_HITS = 30;
  static constexpr float PUNCH_STRENGTH = 0.25f;  // world units of camera shake
  static constexpr float PUNCH_SECONDS = 0.3f;
  static constexpr float DEFAULT_RADIUS = 2.5f;  // world units

  engine::Ref<engine::GameObject> _mainFX;  // the explosion
  float _dmgRadius = DEFAULT_RADIUS;
  float _dropDuration = 1;
  float _explosionDuration = 1.2f;
  engine::Ref<engine::AudioSource> _audioSource;
  Data::DamageInfo _dmgInfo;
  bool _canDamage = false;
  std::array<engine::Collider2D*, MAX_HITS> _hits{};

  void SetData(const Data::DamageInfo& dmgInfo) { _dmgInfo = dmgInfo; }
  /// Starts the drop; the burst follows on its own.
  void Begin();

  void OnEnable() override;
  void FixedUpdate() override;

 protected:
  /// The wait begins (sound, falling shell, landing marker).
  virtual void OnDrop() = 0;
  /// The wait is over, just before the burst.
  virtual void OnLand() {}
  /// The clip of the explosion.
  virtual const Audio::Clip& ExplosionClip() const = 0;
  /// The object's look at rest, as the pool should keep it.
  virtual void RestLook() {}
  void Play(const Audio::Clip& clip);

 private:
  engine::Routine IEBlast();
  void StopSound();
};

}  // namespace Tavrin::GamePlay
