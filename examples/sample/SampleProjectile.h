#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleBurst;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace engine::sample {

class SampleEnemy;

/// A shot that homes on an enemy with a trail behind it and bursts where it
/// lands. One object is reused for every shot of its shooter.
class SampleProjectile : public Component {
 public:
  float speed = 10;  // world units per second
  float damage = 10;
  Ref<ParticleBurst> impact;

  void Launch(Vec2 from, SampleEnemy& target);

  void Awake() override;
  void Update() override;

 private:
  void Land();

  SpriteRenderer* picture_ = nullptr;
  TrailRenderer* trail_ = nullptr;
  Ref<SampleEnemy> target_;
  Vec2 aim_{};
  bool flying_ = false;
  float trailLeft_ = 0;  // after landing the trail shrinks into the hit before it goes
};

}  // namespace engine::sample
