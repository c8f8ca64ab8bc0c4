#pragma once
#include <array>

#include "engine/core/Math.h"

namespace Tavrin::GamePlay {

/// Keeps damage numbers that land on one spot at once apart: every number
/// rises at the same pace, so a new one starts at least a row under the
/// lowest one still rising there (alternating sides), and three quick hits
/// read "10", "15", "10" instead of one "101510".
class DamageTextStagger {
 public:
  static constexpr float ROW_HEIGHT = 0.55f;  // world units kept between stacked numbers
  static constexpr float SIDE_SHIFT = 0.3f;   // world units left or right of the hit
  static constexpr float SAME_SPOT = 0.6f;    // hits closer than this share a spot
  static constexpr double SHOWN_FOR = 1.0;    // seconds a number stays on screen

  /// How a number moves: `rise` world units up over `riseSeconds`, then it stays while it fades.
  struct Flight {
    float rise = 1;
    float riseSeconds = 0.5f;
  };

  /// Where the number of a hit at `hit` starts, at game time `now`.
  engine::Vec3 Place(engine::Vec3 hit, double now, Flight flight);

 private:
  struct Recent {
    engine::Vec2 hit{};
    float startY = 0;
    double time = -1e9;
  };
  std::array<Recent, 8> recent_{};
  std::size_t next_ = 0;
};

}  // namespace Tavrin::GamePlay
