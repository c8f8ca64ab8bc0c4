#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundBank.h"
#include "game/data/tables/DamageInfo.h"
#include "game/data/tables/TableEnums.h"

namespace Tavrin::GamePlay {

enum class ProjectileType : std::int32_t { NON_PIERCING = 0, PIERCING = 1 };

/// Everything that flies in the battle: enemy missiles, the bow's arrows, tap
/// shots, projectile skills. Pooled; launched with one impulse and resolved by
/// trigger contacts: a KINGDOM projectile damages the enemy it touches, any
/// other side damages the wall. The field's edge ("DestroyArea") sends it back
/// to its pool. It resolves once: later contacts are ignored until the next launch.
/// A shot taken from its pool but not launched yet (an archer's wind-up) touches nothing.
class ProjectileController : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody2D> rig;
  engine::Ref<engine::GameObject> sprite;  // the visual part, shrunk in flight
  std::string poolName = "VFX";            // replaced by every launch
  const engine::Prefab* hitVFX = nullptr;
  Data::Side side = Data::Side::KINGDOM;
  ProjectileType type = ProjectileType::NON_PIERCING;
  /// A copy of the shooter's numbers at the launch: the shooter may be gone by the time it lands.
  Data::DamageInfo dmgInfo;
  bool usingScale = true;
  float minScale = 0.3f;
  float maxScale = 0.8f;
  float scaleDuration = 0.3f;
  bool isSkill = false;  // marks skill projectiles for whoever needs to know
  bool despawnOnTriggerEnemy = true;
  engine::Ref<engine::AudioSource> source;
  Audio::Clip spawnClip;  // played by vector launches
  bool isDespawning = false;
  bool launched = false;  // from the launch until it goes back to its pool
  /// Told when this flight first strikes a living enemy; set by the launcher after the launch, dropped when the
  /// projectile leaves its pool again.
  std::function<void()> onStrike;

  /// Pushes the projectile along its own up with `force`.
  virtual void Shoot(float force, Data::Side shooterSide, const Data::DamageInfo& damage, std::string_view pool);
  /// Pushes it with the impulse `force` and plays the launch sound.
  virtual void Shoot(engine::Vec2 force, Data::Side shooterSide, const Data::DamageInfo& damage, std::string_view pool);

  /// Resolves the flight where it hit: effect, look reset, back to the pool
  /// when `despawnOnTriggerEnemy`. Once only.
  void DespawnWithHitFX(engine::Vec3 position);
  /// Back to the pool with no effect (the field's edge).
  void Despawn();

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Launch(engine::Vec2 impulse, Data::Side shooterSide, const Data::DamageInfo& damage, std::string_view pool);
  // Contacts with anything but a living enemy (KINGDOM) or a standing wall (other sides) pass.
  void HitEnemy(engine::Collider2D& other);
  void HitWall(engine::Collider2D& other);
  void StopShrinking();
  void ReturnToPool();

  engine::Tween shrink_;
};

}  // namespace Tavrin::GamePlay
