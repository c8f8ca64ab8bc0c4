#pragma once
#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine {

/// How a picture is displaced from its rest pose by the puppet motion.
struct PuppetPose {
  Vec2 offset{};       // world units
  float rotation = 0;  // degrees
  Vec2 scale{1, 1};
  float opacity = 1;
};

/// The size of a unit's moves and the way it attacks.
struct PuppetStyle {
  float size = 1;      // world units; every move is a share of it
  Vec2 facing{0, -1};  // where its attacks go: enemies march down, heroes shoot up
};

/// The pose of `motion` at `time` seconds into a clip of `duration`. `impact`
/// is when an attack lands or a spell is released (the clip's first event).
PuppetPose EvaluatePuppet(PuppetMotion motion, double time, float duration, float impact, const PuppetStyle& style);

}  // namespace engine
