#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/TrailRenderer.h"

namespace Tavrin::GamePlay {

/// Clears the trail when its projectile goes back to the pool, so the next
/// launch does not draw a streak from where the last one ended.
class TrailAutoClear : public engine::Component {
 public:
  engine::Ref<engine::TrailRenderer> trail;

  void Awake() override {
    if (!trail) trail = gameObject().GetComponent<engine::TrailRenderer>();
  }
  void OnDisable() override {
    if (engine::TrailRenderer* t = trail.Get()) t->Clear();
  }
};

}  // namespace Tavrin::GamePlay
