#pragma once
#include <span>

#include "engine/core/Math.h"
#include "game/data/tables/DamageInfo.h"

namespace engine {
class Collider2D;
}

namespace Tavrin::GamePlay {

/// One hit to every living enemy whose collider touches the circle, each hit
/// rolled on its own. The query writes into `hits` and stops at its size, so
/// enemies beyond it are not hit. Returns how many enemies took the hit.
int DealAreaDamage(engine::Vec2 center, float radius, std::span<engine::Collider2D*> hits,
                   const Data::DamageInfo& damage);

}  // namespace Tavrin::GamePlay
