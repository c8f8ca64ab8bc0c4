#pragma once
#include <cstdint>

namespace Tavrin::UI {

/// The toast banners: a neutral one, a warning, and a warning in the top banner.
enum class MessageType : std::int32_t {
  DEFAULT = 0,
  ERROR = 1,
  ERROR_TOP = 2,
};

}  // namespace Tavrin::UI
