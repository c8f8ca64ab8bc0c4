#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// A seedable random source whose sequences are the same on every machine
/// (its own mapping to ranges, not the standard library's distributions).
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint64_t Next();
  /// [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  /// [min, max] inclusive.
  float Range(float min, float max);
  /// [0, 1].
  float Value();
  bool Chance(float probability) { return Value() < probability; }

  /// `count` distinct integers of [minInclusive, maxExclusive), in an order fixed
  /// by the seed (at most the size of the range).
  std::vector<int> DistinctSequence(int count, int minInclusive, int maxExclusive);

  /// The game's shared source; seeded from the clock, or by --seed for repeatable runs.
  static Random& Shared();
  /// A source of its own for what only changes the picture and the sound (particles, shakes,
  /// drifting numbers, the music's pick), so the battle's course never depends on what is drawn.
  static Random& Looks();
  /// Seeds both sources, for runs that must repeat (--seed, tests).
  static void SeedAll(std::uint64_t seed);

 private:
  std::uint64_t state_ = 0;
};

}  // namespace engine
