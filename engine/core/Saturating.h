#pragma once
#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

/// `value` as an integer of type I, cut toward zero and held at I's bounds; NaN
/// gives 0. Every float-to-integer conversion of a game number goes through
/// here: a plain cast of a value out of range is undefined.
template <std::integral I, std::floating_point F>
constexpr I SaturatingCast(F value) {
  if (std::isnan(value)) return 0;
  // The bounds as F: the top one is a power of two, exact in every float type.
  constexpr F LOW = static_cast<F>(std::numeric_limits<I>::min());
  constexpr F HIGH = static_cast<F>(std::numeric_limits<I>::max()) + F{1};
  if (value <= LOW) return std::numeric_limits<I>::min();
  if (value >= HIGH) return std::numeric_limits<I>::max();
  return static_cast<I>(value);
}

/// a + b held at the bounds of I instead of wrapping.
template <std::integral I>
constexpr I SaturatingAdd(I a, I b) {
  I sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min();
}

}  // namespace engine
