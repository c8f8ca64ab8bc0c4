#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Tavrin::GamePlay {

/// Returns a pooled effect to its pool a fixed time after each spawn.
class AutoDespawn : public engine::Component {
 public:
  std::string _poolName = "VFX";
  float despawnDuration = 0.5f;  // game seconds
  bool _isInited = false;

  void OnEnable() override;
  void Update() override;

 private:
  float left_ = 0;
};

}  // namespace Tavrin::GamePlay
