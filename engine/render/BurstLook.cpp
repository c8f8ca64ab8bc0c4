/*
 * Copies a look's settings one by one into a burst; playOnEnable and seed have no counterpart in
 * the look and keep the burst's values.
 */
#include "engine/render/BurstLook.h"

#include "engine/render/ParticleBurst.h"

namespace engine {

void BurstLook::ApplyTo(ParticleBurst& burst) const {
  burst.count = count;
  burst.speed = speed;
  burst.speedVariation = speedVariation;
  burst.lifetime = lifetime;
  burst.size = size;
  burst.endSize = endSize;
  burst.direction = direction;
  burst.spread = spread;
  burst.gravity = gravity;
  burst.color = color;
  burst.endColor = endColor;
  burst.sprite = sprite;
}

}  // namespace engine
