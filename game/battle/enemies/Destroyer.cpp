/*
 * Destroys an object entering its trigger unless the object's layer is in the battle's enemy mask.
 */
#include "game/battle/enemies/Destroyer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/battle/GameplayManager.h"

namespace Tavrin::GamePlay {

void Destroyer::OnTriggerEnter2D(engine::Collider2D& other) {
  const GameplayManager* manager = GameplayManager::Current();
  // Without a manager the mask is 0 and matches no layer, so enemies are destroyed too.
  const engine::LayerMask enemies = manager ? manager->EnemyLayer : 0;
  engine::GameObject& object = other.gameObject();
  if ((engine::LayerBit(object.layer) & enemies) != 0) return;
  engine::Destroy(&object);
}

}  // namespace Tavrin::GamePlay
