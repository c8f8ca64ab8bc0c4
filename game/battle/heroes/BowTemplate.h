#pragma once
#include "game/data/tables/UnitBaseInfo.h"

namespace engine {
class GameObject;
}

namespace Tavrin::GamePlay {

/// Skin names of the bow by evolution stage, first to last.
inline constexpr const char* BOW_SKINS[] = {"Skin_01", "Skin_02", "Skin_03", "Skin_04",
                                            "Skin_05", "Skin_06", "Skin_07"};

/// Puts the bow on the wall (a child near its top middle) with the numbers of
/// `bowTable`. Needs the battle's templates registered first, for its arrows.
engine::GameObject* CreateBow(engine::GameObject& wall, const Data::UnitBaseInfo& bowTable);

}  // namespace Tavrin::GamePlay
