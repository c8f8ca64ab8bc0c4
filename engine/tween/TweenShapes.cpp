/*
 * Computes the offsets that punch and shake tweens move through, as plain lists in which the last
 * entry is left at zero so the motion ends where it began.
 */
#include "engine/tween/TweenShapes.h"

#include <algorithm>

#include "engine/util/Random.h"

namespace engine::tweening {

int KeyCount(float seconds, int vibrato) {
  // The product is cut to a whole number: 0.25 s at 10 a second gives 2. Two is the least that
  // holds one swing and the closing zero.
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

std::vector<Vec3> PunchKeys(Vec3 punch, int keys, float elasticity) {
  std::vector<Vec3> out(static_cast<std::size_t>(keys));
  for (int k = 0; k + 1 < keys; ++k) {
    // With 4 keys and elasticity 1 the factors are 1, -0.75, 0.5 and the untouched 0.
    const float strength = static_cast<float>(keys - k) / static_cast<float>(keys);
    out[static_cast<std::size_t>(k)] = punch * (k % 2 == 0 ? strength : -elasticity * strength);
  }
  return out;
}

namespace {
float Fade(int key, int keys, bool fadeOut) {
  return fadeOut ? static_cast<float>(keys - key) / static_cast<float>(keys) : 1.0f;
}
}  // namespace

std::vector<Vec2> ShakeKeys(int keys, float randomness, bool fadeOut) {
  Random& random = Random::Looks();
  std::vector<Vec2> out(static_cast<std::size_t>(keys));
  float angle = random.Range(0.0f, 360.0f);
  for (int k = 0; k + 1 < keys; ++k) {
    // With randomness 0 each move points straight back, along one line.
    if (k > 0) angle += 180 + random.Range(-randomness, randomness);
    out[static_cast<std::size_t>(k)] =
        Vec2{std::cos(angle * kDeg2Rad), std::sin(angle * kDeg2Rad)} * Fade(k, keys, fadeOut);
  }
  return out;
}

std::vector<float> ShakeSwings(int keys, float randomness, bool fadeOut) {
  Random& random = Random::Looks();
  std::vector<float> out(static_cast<std::size_t>(keys));
  float side = random.Chance(0.5f) ? 1.0f : -1.0f;
  for (int k = 0; k + 1 < keys; ++k, side = -side)
    out[static_cast<std::size_t>(k)] = side * Fade(k, keys, fadeOut) * (1 - random.Value() * randomness / 180);
  return out;
}

}  // namespace engine::tweening
