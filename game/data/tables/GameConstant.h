#pragma once
#include <string_view>

#include "engine/core/Math.h"

namespace Tavrin::Data::GameConstant {

/// Local date-time format of stored dates (hero recruit time).
inline constexpr std::string_view dateFormat = "HH:mm:ss yyyy/MM/dd z";
/// The scale punch given to currency icons when a counter changes.
inline constexpr engine::Vec3 punchUp{0.4f, 0.4f, 0.4f};
inline constexpr engine::Vec3 punchDown{0.4f, 0.4f, 0.4f};

}  // namespace Tavrin::Data::GameConstant
