/*
 * Produces all its numbers from one 64-bit state that Next moves on, so the seed and the order of
 * calls fix every result. Adding or removing a draw shifts everything drawn after it from the same
 * source.
 */
#include "engine/util/Random.h"

#include <algorithm>
#include <chrono>
#include <numeric>

namespace engine {

void Random::Seed(std::uint64_t seed) { state_ = seed; }

// splitmix64: small, fast and good enough for gameplay.
std::uint64_t Random::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns before Next, so it uses up no draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, because the span of two ints may not fit in an int. Range(3, 7) has span 4, so
  // the remainder 0..3 gives 3..6.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(Next() % span));
}

// Keeps the top 24 bits, which a float holds exactly; dividing by the largest such number makes
// both 0 and 1 reachable.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// Shuffles the whole range and then cuts it, so the cost follows the range's size, not `count`. A
// negative count gives an empty list.
std::vector<int> Random::DistinctSequence(int count, int minInclusive, int maxExclusive) {
  std::vector<int> all(static_cast<std::size_t>(std::max(0, maxExclusive - minInclusive)));
  std::iota(all.begin(), all.end(), minInclusive);
  for (std::size_t i = all.size(); i > 1; --i)  // Fisher-Yates
    std::swap(all[i - 1], all[static_cast<std::size_t>(Range(0, static_cast<int>(i)))]);
  all.resize(std::min(all.size(), static_cast<std::size_t>(std::max(0, count))));
  return all;
}

Random& Random::Shared() {
  static Random shared(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return shared;
}

Random& Random::Looks() {
  static Random looks(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                      0x9E3779B97F4A7C15ull);
  return looks;
}

// Call it before the first draw, or earlier results will still come from the clock's seed.
void Random::SeedAll(std::uint64_t seed) {
  Shared().Seed(seed);
  Looks().Seed(seed ^ 0x9E3779B97F4A7C15ull);
}

}  // namespace engine
