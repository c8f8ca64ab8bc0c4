/*
 * Stateless helpers for angles, layer masks, timer text, name lengths and colour codes. The name
 * check counts through Utf16Length, so its limits apply to UTF-16 units and not to bytes.
 */
#include "game/ui/helpers/Utils.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"

namespace Tavrin::Helpers {

float Utils::GetDirection(engine::Vec2 from, engine::Vec2 to) {
  // atan2 measures from the positive x axis, so 90 is taken off: straight up gives 90 - 90 = 0 and
  // right gives -90. Results lie between -270 and 90.
  return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f - 90.0f;
}

bool Utils::CompareLayerMask(const engine::GameObject& object, int mask) {
  // Shifting by a negative number or by 32 and more is undefined, so such layers match no mask.
  if (object.layer < 0 || object.layer > 31) return false;
  return (static_cast<unsigned>(mask) & (1u << object.layer)) != 0;
}

std::string Utils::SecondToMinute(float seconds) {
  const int minutes = static_cast<int>(std::floor(seconds / 60.0f));
  const float rest = std::fmod(seconds, 60.0f);
  return fmt::format("{:02}:{:02.0f}", minutes, rest);
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    // The first byte tells the length of the sequence. An unrecognised one counts as a single
    // byte, so the loop still moves on.
    const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    units += len == 4 ? 2 : 1;  // characters outside the basic plane take a surrogate pair
    i += len;
  }
  return units;
}

bool Utils::IsUserNameAvailable(std::string_view utf8Name) {
  const std::size_t n = Utf16Length(utf8Name);
  return n >= 4 && n <= 30;
}

bool Utils::Approximately(engine::Vec3 me, engine::Vec3 other, float d) {
  return std::fabs(me.x - other.x) <= d && std::fabs(me.y - other.y) <= d && std::fabs(me.z - other.z) >= d;
}

engine::Color Utility::HexToColor(std::string_view hex) {
  std::string clean;
  for (std::size_t i = 0; i < hex.size(); ++i) {
    if (hex[i] == '#') continue;
    if (hex[i] == '0' && i + 1 < hex.size() && (hex[i + 1] == 'x')) {
      ++i;
      continue;
    }
    clean += hex[i];
  }
  // A pair running past the end reads as 0: "FAB0" gives 250, 176 and 0.
  auto pair = [&](std::size_t at) -> std::uint8_t {
    if (at + 2 > clean.size()) return 0;
    return static_cast<std::uint8_t>(std::stoul(clean.substr(at, 2), nullptr, 16));
  };
  const std::uint8_t alpha = clean.size() == 8 ? pair(6) : 255;
  return {pair(0), pair(2), pair(4), alpha};
}

}  // namespace Tavrin::Helpers
