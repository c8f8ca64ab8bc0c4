#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Tavrin::Helpers {

/// Small helpers shared across the game.
struct Utils {
  /// Degrees from `from` towards `to`, where straight up is 0.
  static float GetDirection(engine::Vec2 from, engine::Vec2 to);
  /// True when the object's layer bit is set in the mask.
  static bool CompareLayerMask(const engine::GameObject& object, int mask);
  /// "mm:ss" with rounded seconds, as the battle timer shows it.
  static std::string SecondToMinute(float seconds);
  /// A player name has 4 to 30 characters (UTF-16 units).
  static bool IsUserNameAvailable(std::string_view utf8Name);
  template <class Sequence>
  static bool IsNullOrEmpty(const Sequence* sequence) {
    return !sequence || sequence->empty();
  }
  /// x and y within `allowedDifference`, z at least that far apart (as the
  /// aiming code has always compared them).
  static bool Approximately(engine::Vec3 me, engine::Vec3 other, float allowedDifference);
};

struct Utility {
  /// "#FAB037", "0xFAB037" or "76617D80" (with alpha) to a colour.
  static engine::Color HexToColor(std::string_view hex);
};

/// Counts UTF-16 code units of UTF-8 text.
std::size_t Utf16Length(std::string_view utf8);

}  // namespace Tavrin::Helpers
