#include "engine/pool/PoolManager.h"

namespace engine {
void PoolManager::Tick(double) {}
}  // namespace engine
