#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class ParticleBurst;
}  // namespace engine

namespace engine::sample {

// The sample's particle bursts, each played by code and seeded so that runs,
// and so screenshots, repeat exactly.

/// Sparks where a shot lands, in the shot's colour.
ParticleBurst& AddImpactSparks(GameObject& parent, Color spark, std::uint64_t seed);
/// Pale dust where a blow hits the wall.
ParticleBurst& AddWallDust(GameObject& parent, Vec2 at, std::uint64_t seed);
/// Coins that jump out of a fallen enemy.
ParticleBurst& AddCoinDrop(GameObject& parent, Vec2 at, std::uint64_t seed);

}  // namespace engine::sample
