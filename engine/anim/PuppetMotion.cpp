#include "engine/anim/PuppetMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

float Smooth(float u) {
  u = Clamp01(u);
  return u * u * (3 - 2 * u);
}

PuppetPose Idle(float p, float size) {
  // A slow breath: up and down, a little taller and narrower at the top.
  PuppetPose pose;
  const float s = std::sin(kTau * p);
  pose.offset = {0, 0.03f * size * s};
  pose.scale = {1 - 0.015f * s, 1 + 0.025f * s};
  return pose;
}

PuppetPose March(float p, float size) {
  // Two steps a cycle: a rocking sway and a bounce on each footfall.
  PuppetPose pose;
  pose.rotation = 5 * std::sin(kTau * p);
  pose.offset = {0, 0.06f * size * std::fabs(std::sin(kTau * p))};
  return pose;
}

PuppetPose Attack(float t, float d, float impact, const PuppetStyle& style) {
  // Wind up away from the target, lunge at the impact, settle back by the end.
  constexpr float windUp = -0.08f, lunge = 0.2f, snap = 0.15f;
  float reach;
  if (t < impact) {
    reach = windUp * Smooth(t / std::max(impact, 1e-4f));
  } else {
    const float v = (t - impact) / std::max(d - impact, 1e-4f);
    reach = v < snap ? Lerp(windUp, lunge, v / snap) : Lerp(lunge, 0, Smooth((v - snap) / (1 - snap)));
  }
  PuppetPose pose;
  pose.offset = style.facing.Normalized() * (reach * style.size);
  const float squash = reach < 0 ? -reach : 0;
  pose.scale = {1 + squash, 1 - squash};
  return pose;
}

PuppetPose Cast(float t, float d, float impact, float size) {
  // Rise and swell up to the release, then settle.
  const float u =
      t < impact ? Smooth(t / std::max(impact, 1e-4f)) : 1 - Smooth((t - impact) / std::max(d - impact, 1e-4f));
  PuppetPose pose;
  pose.offset = {0, 0.1f * size * u};
  pose.scale = {1 + 0.08f * u, 1 + 0.08f * u};
  return pose;
}

PuppetPose Death(float p, const PuppetStyle& style) {
  // Topple over in the first 60%, fade out in the rest.
  PuppetPose pose;
  const float fall = Smooth(p / 0.6f);
  pose.rotation = (style.facing.x > 0 ? -80.0f : 80.0f) * fall;
  pose.offset = {0, -0.15f * style.size * fall};
  pose.opacity = 1 - Smooth((p - 0.6f) / 0.4f);
  return pose;
}

}  // namespace

PuppetPose EvaluatePuppet(PuppetMotion motion, double time, float duration, float impact, const PuppetStyle& style) {
  const float d = std::max(duration, 1e-4f);
  const float t = std::clamp(static_cast<float>(time), 0.0f, d);
  const float p = t / d;
  switch (motion) {
    case PuppetMotion::Idle: return Idle(p, style.size);
    case PuppetMotion::March: return March(p, style.size);
    case PuppetMotion::Attack: return Attack(t, d, impact, style);
    case PuppetMotion::Cast: return Cast(t, d, impact, style.size);
    case PuppetMotion::Death: return Death(p, style);
    case PuppetMotion::None: break;
  }
  return {};
}

}  // namespace engine
