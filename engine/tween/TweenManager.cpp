#include "engine/tween/TweenManager.h"

namespace engine {
void TweenManager::Advance(float, float) {}
}  // namespace engine
