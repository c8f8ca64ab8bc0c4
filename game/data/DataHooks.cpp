/*
 * Keeps one set of hooks for the program, created with its defaults on first use.
 */
#include "game/data/DataHooks.h"

namespace Tavrin::GamePlay {

DataHooks& DataHooks::Get() {
  static DataHooks hooks;
  return hooks;
}

}  // namespace Tavrin::GamePlay
