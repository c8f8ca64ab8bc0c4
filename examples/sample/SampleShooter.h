#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class LineRenderer;
class SkeletonAnimation;
struct AnimationEvent;
}  // namespace engine

namespace engine::sample {

class SampleBattle;
class SampleProjectile;

/// Shoots the nearest enemy every `period` seconds. A hero plays its attack
/// clip and lets go on the clip's event; the bow, with no clip, shoots at once
/// and turns to its target, showing the aim with its guide line.
class SampleShooter : public Component {
 public:
  float period = 1.2f;     // seconds between shots
  float firstShot = 0.2f;  // seconds before the first
  Vec2 muzzle{0, 1};       // world units from the object, where shots leave
  float pictureAngle = 0;  // degrees the picture is already turned (the bow's is drawn aslant)

  Ref<SampleBattle> battle;
  Ref<SampleProjectile> projectile;
  Ref<LineRenderer> aimGuide;  // only an aiming shooter has one

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Aim();
  void Fire();

  SkeletonAnimation* skeleton_ = nullptr;
  int eventsId_ = 0;
  float wait_ = 0;
};

}  // namespace engine::sample
