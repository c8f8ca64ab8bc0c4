/*
 * Holds the life state that enemies and the wall share.
 */
#pragma once

namespace Tavrin::GamePlay {

enum class UnitState : int { ALIVE = 0, DEAD = 1 };

}  // namespace Tavrin::GamePlay
