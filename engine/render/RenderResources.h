#pragma once
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"

namespace engine {

/// The resources pictures and fonts load from: the current engine's, or the
/// default folder for a renderer used outside an engine (benchmarks).
inline const Resources& RenderResources() {
  static const Resources standalone;
  return Engine::HasCurrent() ? Engine::Current().resources() : standalone;
}

}  // namespace engine
