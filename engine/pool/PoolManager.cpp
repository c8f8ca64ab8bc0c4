/*
 * Keeps the list of an engine's named pools. Create and Get reach it through the running engine
 * and look names up with Find, while Tick passes the given real time on to the listed pools so
 * they can cull.
 */
#include "engine/pool/PoolManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/pool/Pool.h"

namespace engine {

Pool* PoolManager::Create(std::string_view name) {
  Engine* engine = Engine::Running("PoolManager::Create");
  if (!engine) return nullptr;
  PoolManager& self = engine->pools();
  if (name.empty()) {
    Log::Error("A pool needs a name");
    return nullptr;
  }
  if (Pool* existing = self.Find(name)) {
    Log::Warning("Pool \"{0}\" exists already; it is used as it is", name);
    return existing;
  }
  GameObject* root = CreateGameObject(std::string(name));
  root->SetActive(false);  // what waits under it stays asleep
  Pool* pool = root->AddComponent<Pool>(self, std::string(name));
  self.pools_.push_back(pool);
  return pool;
}

Pool* PoolManager::Get(std::string_view name) {
  Engine* engine = Engine::Running("PoolManager::Get");
  Pool* pool = engine ? engine->pools().Find(name) : nullptr;
  if (!pool) Log::Once(LogLevel::Warning, fmt::format("No pool named \"{0}\"", name));
  return pool;
}

Pool* PoolManager::Find(std::string_view name) const {
  // A pool waiting for destruction can still be listed. Skipping it lets Create make a new pool
  // under the same name in the meantime.
  for (Pool* pool : pools_)
    if (pool->name() == name && !pool->gameObject().IsPendingDestroy()) return pool;
  return nullptr;
}

// The list holds plain pointers, so an entry must not outlast its pool: the next Find or Tick
// would follow it.
void PoolManager::Unregister(const Pool* pool) { std::erase(pools_, pool); }

void PoolManager::Tick(double realTime) {
  for (Pool* pool : pools_) pool->Cull(realTime);
}

}  // namespace engine
