#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/tables/UnitBaseInfo.h"
#include "game/scenes/GamePlayLayout.h"

namespace Tavrin::GamePlay {
class BaseWallController;
}

namespace Tavrin::Scenes {

struct WallParts {
  engine::GameObject* root = nullptr;  // pivot at its bottom edge
  GamePlay::BaseWallController* controller = nullptr;
  std::vector<engine::GameObject*> heroStands;  // by squad slot
};

/// The wall at the bottom of the field: bricks, a walkway with battlements,
/// the hit area the enemies find and the looks of its three states (normal,
/// hit, invulnerable). Built inactive.
WallParts BuildWall(const GamePlayLayout& layout, const Data::UnitBaseInfo& wallTable);

}  // namespace Tavrin::Scenes
