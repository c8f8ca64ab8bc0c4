#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/enemies/UnitHealth.h"

namespace Tavrin::GamePlay {

/// A plain downward mover: walks down until its trigger touches the wall.
class UnitMovevement : public engine::Component {
 public:
  engine::Ref<UnitHealth> unitHealth;
  float moveSpeed = 5;  // world units per game second
  bool canMove = true;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Tavrin::GamePlay
