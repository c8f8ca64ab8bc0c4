#pragma once
#include <cstdint>
#include <functional>

namespace engine {

/// The easing curves of the Penner set: how a tween's progress (0..1 of its
/// time) maps to progress of its value. Back and Elastic overshoot past 0 or 1.
enum class Ease : std::uint8_t {
  Linear,
  // clang-format off
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

/// The curve a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// A custom curve: progress 0..1 in, eased progress out (it should map 0 to 0 and 1 to 1).
using EaseFunction = std::function<float(float)>;

/// Eased progress at `t`. Outside 0..1 the ends hold, so every curve starts at
/// exactly 0 and lands on exactly 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
