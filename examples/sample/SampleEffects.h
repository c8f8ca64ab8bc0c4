#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/BurstLook.h"

namespace engine {
class GameObject;
class ParticleBurst;
class Resources;
}  // namespace engine

namespace engine::sample {

/// How the sample's bursts look: "Looks/Sample" from the resources. A look the file leaves out or gets
/// wrong is drawn plain, logged with the file and the field.
struct SampleLooks {
  BurstLook impactSparks;  // its colours are the shot's own
  BurstLook wallDust;
  BurstLook coinDrop;

  static SampleLooks Parse(std::string_view json, std::string_view source);
  static SampleLooks Load(const Resources& resources);
};

// The sample's particle bursts, each played by code and seeded so that runs,
// and so screenshots, repeat exactly.

/// Sparks where a shot lands, in the shot's colour.
ParticleBurst& AddImpactSparks(GameObject& parent, const SampleLooks& looks, Color spark, std::uint64_t seed);
/// Pale dust where a blow hits the wall.
ParticleBurst& AddWallDust(GameObject& parent, const SampleLooks& looks, Vec2 at, std::uint64_t seed);
/// Coins that jump out of a fallen enemy.
ParticleBurst& AddCoinDrop(GameObject& parent, const SampleLooks& looks, Vec2 at, std::uint64_t seed);

}  // namespace engine::sample
