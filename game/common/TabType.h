#pragma once
#include <cstdint>

namespace Tavrin::Game {

/// The lobby tabs; the tab bar uses the value as its button index. NONE asks
/// a scene change to select no tab.
enum class TabType : std::int32_t {
  SHOP = 0,
  HEROES = 1,
  FIGHT = 2,
  FORMATION = 3,
  EVENTS = 4,
  NONE = 100,
};

}  // namespace Tavrin::Game
