#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/pool/Pool.h"

namespace engine {

/// One template of one pool, found by name at the first spawn and kept: later spawns of effects
/// and shots go straight to it. Found again when given another pool or another template (told by
/// its address: the templates a game spawns from live as long as its resources).
class PoolTemplate {
 public:
  GameObject* Spawn(Pool& pool, const Prefab& prefab, Vec3 position, float rotation, GameObject* parent = nullptr) {
    if (pool.Id() != pool_ || &prefab != prefab_) {
      index_ = pool.TemplateFor(prefab);
      pool_ = pool.Id();
      prefab_ = &prefab;
    }
    return index_ == Pool::NONE ? nullptr : pool.SpawnFrom(index_, position, rotation, parent);
  }

 private:
  ObjectId pool_;
  const Prefab* prefab_ = nullptr;
  std::uint32_t index_ = Pool::NONE;
};

}  // namespace engine
