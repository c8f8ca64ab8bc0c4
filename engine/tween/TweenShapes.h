#pragma once
// The keys of punch and shake tweens. Internal to the tween engine.
#include <vector>

#include "engine/core/Math.h"

namespace engine::tweening {

/// How many keys a punch or shake of this length gets: `vibrato` a second, at least two.
int KeyCount(float seconds, int vibrato);

/// Offsets of a punch: out along `punch`, then alternately back past the start
/// (scaled by `elasticity`) and out again, shrinking; the last key is zero.
std::vector<Vec3> PunchKeys(Vec3 punch, int keys, float elasticity);

/// Unit-or-shorter directions of a shake: each turns back within `randomness`
/// degrees of straight back, shrinking when `fadeOut`; the last key is zero.
std::vector<Vec2> ShakeKeys(int keys, float randomness, bool fadeOut);

/// The same along one number: swings to alternate sides, each shortened at
/// random by up to randomness/180 of its length; the last key is zero.
std::vector<float> ShakeSwings(int keys, float randomness, bool fadeOut);

}  // namespace engine::tweening
