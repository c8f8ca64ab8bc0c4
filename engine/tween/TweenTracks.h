#pragma once
// What a tween drives, kept apart from its timing. Internal to the tween engine.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine::tweening {

// Values are blended as arrays of floats so one template serves every type,
// Color included (its channels may pass 0..255 under an overshooting ease).
template <std::size_t N>
using Floats = std::array<float, N>;

template <class T>
struct Channels;
template <>
struct Channels<float> {
  static constexpr std::size_t N = 1;
  static Floats<1> Split(float v) { return {v}; }
  static float Join(const Floats<1>& f) { return f[0]; }
};
template <>
struct Channels<Vec2> {
  static constexpr std::size_t N = 2;
  static Floats<2> Split(Vec2 v) { return {v.x, v.y}; }
  static Vec2 Join(const Floats<2>& f) { return {f[0], f[1]}; }
};
template <>
struct Channels<Vec3> {
  static constexpr std::size_t N = 3;
  static Floats<3> Split(Vec3 v) { return {v.x, v.y, v.z}; }
  static Vec3 Join(const Floats<3>& f) { return {f[0], f[1], f[2]}; }
};
template <>
struct Channels<Color> {
  static constexpr std::size_t N = 4;
  static Floats<4> Split(Color c) { return {float(c.r), float(c.g), float(c.b), float(c.a)}; }
  static Color Join(const Floats<4>& f) {
    auto ch = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
    return {ch(f[0]), ch(f[1]), ch(f[2]), ch(f[3])};
  }
};

template <std::size_t N>
Floats<N> Add(const Floats<N>& a, const Floats<N>& b, float times = 1) {
  Floats<N> r;
  for (std::size_t i = 0; i < N; ++i) r[i] = a[i] + b[i] * times;
  return r;
}
template <std::size_t N>
Floats<N> Sub(const Floats<N>& a, const Floats<N>& b) {
  Floats<N> r;
  for (std::size_t i = 0; i < N; ++i) r[i] = a[i] - b[i];
  return r;
}
// This form lands on exactly `a` at 0 and exactly `b` at 1.
template <std::size_t N>
Floats<N> Blend(const Floats<N>& a, const Floats<N>& b, float t) {
  Floats<N> r;
  for (std::size_t i = 0; i < N; ++i) r[i] = a[i] * (1 - t) + b[i] * t;
  return r;
}

/// A getter/setter pair animated from the value at the start to `to`.
template <class T>
struct ValueTrack {
  using C = Channels<T>;
  std::function<T()> getter;
  std::function<void(T)> setter;
  Floats<C::N> given{};  // the end value as asked (a change when relative)
  Floats<C::N> from{}, to{};
  bool relative = false;
  bool captured = false;  // From() fixes both ends at once

  void Capture() {
    if (captured) return;
    captured = true;
    from = C::Split(getter());
    to = relative ? Add(from, given) : given;
  }
  void MakeFrom(bool relativeFrom) {
    to = C::Split(getter());
    from = relativeFrom ? Add(to, given) : given;
    captured = true;
    setter(C::Join(from));
  }
  void Apply(float eased, int increments) {
    if (increments == 0) return setter(C::Join(Blend(from, to, eased)));
    const Floats<C::N> change = Sub(to, from);
    const auto k = static_cast<float>(increments);
    setter(C::Join(Blend(Add(from, change, k), Add(to, change, k), eased)));
  }
};

/// Punch and shake: offsets from the start value at evenly spaced keys, the last
/// of them zero, so the value comes back exactly to where it was.
template <class T>
struct KeyframeTrack {
  using C = Channels<T>;
  std::function<T()> getter;
  std::function<void(T)> setter;
  std::vector<Floats<C::N>> offsets;
  Floats<C::N> origin{};

  void Capture() { origin = C::Split(getter()); }
  void Apply(float eased, int /*increments*/) {
    const auto keys = static_cast<float>(offsets.size());
    const auto key = std::min(static_cast<std::size_t>(eased * keys), offsets.size() - 1);
    const float within = std::clamp(eased * keys - static_cast<float>(key), 0.0f, 1.0f);
    // Peak to peak like a spring: slow at each turn, fastest in between.
    const float swing = 0.5f - 0.5f * std::cos(within * 3.14159265f);
    const Floats<C::N> previous = key == 0 ? Floats<C::N>{} : offsets[key - 1];
    setter(C::Join(Add(origin, Blend(previous, offsets[key], swing))));
  }
};

/// Counts whole numbers for a label; calls back only when the number changes.
struct CounterTrack {
  std::function<void(int)> onValue;
  int from = 0, to = 0;
  int last = 0;
  bool reported = false;

  void Capture() {}
  void Apply(float eased, int increments) {
    const double change = double(to) - double(from);
    const double base = double(from) + change * increments;
    const double exact = base + change * double(eased);
    const int value = static_cast<int>(std::clamp(std::round(exact), -2147483648.0, 2147483647.0));
    if (reported && value == last) return;
    reported = true;
    last = value;
    onValue(value);
  }
};

/// One entry on a sequence's timeline: a tween, or a callback when `tween` names none.
struct SequenceItem {
  double at = 0;
  TweenId tween;
  std::function<void()> callback;
  double length = 0;      // the tween's delay plus all its loops
  double lastLocal = -1;  // where the tween was last shown; -1: not reached yet
};

struct SequenceTrack {
  std::vector<SequenceItem> items;  // kept in order of `at`
  double lastAt = 0;                // where the last placed tween begins, for Join
  double lastTime = -1;             // the sequence's own time at its last frame; -1: not started
};

}  // namespace engine::tweening
