#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/battle/view/ShapeRenderer.h"

namespace Tavrin::GamePlay {

/// A ring that widens and fades each time its object is spawned (the tap mark).
class PopRing : public engine::Component {
 public:
  engine::Ref<ShapeRenderer> ring;
  float fromScale = 0.3f;
  float toScale = 1.2f;
  float seconds = 0.35f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween grow_, fade_;
};

}  // namespace Tavrin::GamePlay
