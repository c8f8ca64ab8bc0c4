#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class ParticleBurst;
class SkeletonAnimation;
class SpriteRenderer;
struct AnimationEvent;
struct TrackEntry;
}  // namespace engine

namespace engine::sample {

class SampleBattle;

/// An enemy of the sample: marches down to the wall, hits it on its attack
/// clip's event, flashes when shot, topples and drops coins at zero health,
/// and comes back at the top of the field.
class SampleEnemy : public Component {
 public:
  float speed = 0.2f;      // world units per second
  float wallLine = -1.6f;  // where its feet stop to attack the wall
  float respawnY = 3.4f;   // where its feet come back, at the top of the field
  float maxHealth = 60;
  float wallDamage = 24;
  int reward = 5;
  float phase = 0;  // seconds into the first clip, so a crowd does not move in step

  Ref<SampleBattle> battle;
  Ref<GameObject> healthBar;  // hidden while it dies
  Ref<SpriteRenderer> healthFill;
  Ref<ParticleBurst> dust;      // where it strikes the wall
  Ref<ParticleBurst> coinDrop;  // where it falls

  bool IsAlive() const { return health_ > 0; }
  /// Where shots go: the middle of its body.
  Vec2 AimPoint() const;
  void TakeHit(float damage);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnAnimationEvent(const AnimationEvent& event);
  void Respawn();

  SkeletonAnimation* skeleton_ = nullptr;
  SpriteRenderer* picture_ = nullptr;
  int eventsId_ = 0;
  float health_ = 0;
};

}  // namespace engine::sample
