#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

class ParticleBurst;

/// The look of a short burst of particles, in world units and seconds: what a template or a looks file
/// gives a ParticleBurst.
struct BurstLook {
  int count = 10;
  float speed = 3;
  float speedVariation = 0.5f;  // 0..1 share of speed picked at random
  float lifetime = 0.35f;
  float size = 0.14f;
  float endSize = 0.04f;
  float direction = 90;  // degrees, the centre of the spread
  float spread = 360;
  float gravity = 0;
  Color color{255, 230, 150, 255};
  Color endColor{255, 140, 40, 0};
  std::string sprite;  // empty: round dots

  void ApplyTo(ParticleBurst& burst) const;
};

}  // namespace engine
