#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace engine::sample {

// The clips and the event every sample unit has.
inline constexpr const char* IDLE = "idle";
inline constexpr const char* MARCH = "march";
inline constexpr const char* ATTACK = "attack";
inline constexpr const char* DEATH = "death";
inline constexpr const char* HIT_EVENT = "hit";  // the blow lands, or the shot leaves

/// How a unit looks: its picture, its height from the feet, and where it attacks.
struct UnitLook {
  std::string picture;
  float height = 1;    // world units
  Vec2 facing{0, -1};  // enemies march down, heroes shoot up
  float attackSeconds = 0.6f;
};

/// A unit with idle, march, attack and death clips, the picture on a "Picture"
/// child standing on `feet` so the puppet motion bends it from the ground up.
SkeletonAnimation& CreateUnit(const std::string& name, const UnitLook& look, Vec2 feet);

}  // namespace engine::sample
