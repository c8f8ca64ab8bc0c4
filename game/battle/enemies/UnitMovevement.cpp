/*
 * Moves a unit down at a steady speed in game time until it dies or touches the wall.
 */
#include "game/battle/enemies/UnitMovevement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/BattleLayers.h"

namespace Tavrin::GamePlay {

void UnitMovevement::Update() {
  const UnitHealth* health = unitHealth.Get();
  // A unit without a UnitHealth counts as alive.
  if (!canMove || (health && health->State == UnitState::DEAD)) return;
  engine::Transform& t = transform();
  t.localPosition.y -= moveSpeed * engine::Time::DeltaTime();
}

void UnitMovevement::OnTriggerEnter2D(engine::Collider2D& other) {
  // Nothing in this class sets canMove again.
  if (other.gameObject().CompareTag(BattleTags::BASE_WALL)) canMove = false;
}

}  // namespace Tavrin::GamePlay
