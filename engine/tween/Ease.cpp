/*
 * Computes eased progress from a fraction of time. Evaluate pins both ends and picks the formula,
 * so the helpers above it only need to be right strictly between 0 and 1. The In curves start
 * slowly, Out curves mirror that at the end, and InOut curves join two half-height pieces at the
 * middle, where both give 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // about 10% overshoot
// Each half is drawn at half height, which would halve the overshoot too. Raising the constant to
// about 2.595 brings it back to roughly 10%.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;  // of a unit-length tween
constexpr float kElasticInOutPeriod = 0.45f;

// Four parabolas that meet at height 1. As n is d squared, the first reaches 1 at t = 1/d. The
// later ones dip to 0.75, 0.9375 and 0.984375, each a quarter as deep as the one before, so
// changing one number opens a gap at a joint.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  // clang-format off
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  // clang-format on
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // A quarter period of shift puts the sine at -1 when t is 1, so the curve arrives at exactly 1
  // on a crest.
  const float s = kElasticPeriod / 4;
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / kElasticPeriod);
}

float OutElastic(float t) {
  const float s = kElasticPeriod / 4;
  return std::exp2(-10 * t) * std::sin((t - s) * 2 * kPi / kElasticPeriod) + 1;
}

float InOutElastic(float t) {
  const float s = kElasticInOutPeriod / 4;
  // Time now runs from -1 to 1. At 0 the wave is -1, and both branches give 0.5.
  t = 2 * t - 1;
  const float wave = std::sin((t - s) * 2 * kPi / kElasticInOutPeriod);
  return t < 0 ? -0.5f * std::exp2(10 * t) * wave : 0.5f * std::exp2(-10 * t) * wave + 1;
}

// Power curves share one shape: t^n in, mirrored out, joined at the middle.
float Pow(float t, int n) {
  // Expects n of at least 1 and multiplies n - 1 times: 0.5 with n = 3 gives 0.125.
  float r = t;
  while (--n > 0) r *= t;
  return r;
}
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1 - Pow(1 - t, n); }
float InOutPow(float t, int n) { return t < 0.5f ? 0.5f * Pow(2 * t, n) : 1 - 0.5f * Pow(2 - 2 * t, n); }

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are fixed here because some formulas miss them: InExpo gives about 0.001 at 0. Past 1
  // the circular curves would take the root of a negative number.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo: return t < 0.5f ? 0.5f * std::exp2(20 * t - 10) : 1 - 0.5f * std::exp2(10 - 20 * t);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t)) : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
    // Negative until t passes about 0.63; at 0.5 it is about -0.088.
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
      const float u = 2 * t;
      if (u < 1) return 0.5f * u * u * ((kBackInOut + 1) * u - kBackInOut);
      // The second half runs v from -1 to 0, and adding 2 before halving lifts it to end at 1.
      const float v = u - 2;
      return 0.5f * (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2);
    }
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
  }
  // Reached only by a value outside the enum, which then moves linearly.
  return t;
}

}  // namespace engine
