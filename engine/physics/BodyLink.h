#pragma once
#include <box2d/box2d.h>

#include <cstddef>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// Ties a Box2D body to the object whose transform it follows. The physics
/// world keeps a list of these to move bodies after game code moved their
/// objects, and objects after the step moved their bodies.
struct BodyLink {
  b2Body* body = nullptr;
  GameObject* owner = nullptr;
  Vec2 syncedPosition{};      // the owner's world pose when the body last matched it
  float syncedRotation = 0;   // degrees
  b2Vec2 beforeStep{};        // the body's pose when the step began, to see what the step moved
  float angleBeforeStep = 0;  // radians
  std::size_t slot = 0;       // index in the world's list
};

}  // namespace engine
