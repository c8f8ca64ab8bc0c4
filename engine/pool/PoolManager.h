#pragma once
#include <string_view>
#include <vector>

namespace engine {

class Pool;

/// Named object pools of the current engine; the frame loop lets them cull
/// idle instances. A pool lives in the scene that was active when it was made.
class PoolManager {
 public:
  PoolManager() = default;
  PoolManager(const PoolManager&) = delete;
  PoolManager& operator=(const PoolManager&) = delete;

  /// Makes the pool `name` with its root in the active scene. A live pool of
  /// that name is returned as it is (logged); an empty name gives nullptr.
  static Pool* Create(std::string_view name);
  /// The live pool `name`, or nullptr (logged once per name).
  static Pool* Get(std::string_view name);

  void Tick(double realTime);

 private:
  friend class Pool;
  Pool* Find(std::string_view name) const;
  void Unregister(const Pool* pool);

  std::vector<Pool*> pools_;  // a handful per scene: a list beats a map
};

}  // namespace engine
