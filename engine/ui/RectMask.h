#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

/// Clips what is below the object to its rectangle, for drawing and for the
/// pointer (a scroll view's viewport). Turned objects clip to their bounds.
class RectMask : public Component {};

}  // namespace engine::ui
