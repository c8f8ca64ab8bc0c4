#pragma once

namespace engine {
class GameObject;
}

namespace Tavrin::GamePlay {

/// Sends a skill object back to the battle's hero pool; without one (the
/// battle is over) it is just hidden.
void ReturnToHeroPool(engine::GameObject& skillObject);

}  // namespace Tavrin::GamePlay
