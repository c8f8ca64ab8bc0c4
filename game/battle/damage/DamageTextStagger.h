#pragma once
#include <array>

#include "engine/core/Math.h"

namespace Tavrin::GamePlay {

/// Keeps damage numbers that land on one spot at once apart: each new number
/// near one shown a moment ago rises a row higher, alternating sides, so
/// three quick hits read "10", "15", "10" instead of one "101510".
class DamageTextStagger {
 public:
  static constexpr float ROW_HEIGHT = 0.55f;  // world units between stacked numbers
  static constexpr float SIDE_SHIFT = 0.35f;  // world units left or right of the hit
  static constexpr float SAME_SPOT = 0.6f;    // hits closer than this share a spot
  static constexpr double BLOCKS_FOR = 0.35;  // seconds a number keeps its spot taken

  /// Where the number of a hit at `hit` starts, at game time `now`.
  engine::Vec3 Place(engine::Vec3 hit, double now);

 private:
  struct Recent {
    engine::Vec2 at{};
    double time = -1e9;
  };
  std::array<Recent, 8> recent_{};
  std::size_t next_ = 0;
};

}  // namespace Tavrin::GamePlay
