#pragma once

namespace engine {

/// Named object pools; the frame loop lets them cull idle instances.
class PoolManager {
 public:
  void Tick(double realTime);
};

}  // namespace engine
