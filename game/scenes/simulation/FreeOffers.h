#pragma once

#include "game/scenes/simulation/SpendingPolicy.h"

namespace Tavrin::Simulation {

/// What one round in the shop took for free or for keys and gems.
struct ShopVisit {
  int freeCoins = 0;     // coins claimed from the free coin pack
  int chestsOpened = 0;  // with keys, a free advert or gems
};

/// The shop round of the simulated player, as far as `policy` allows: claims the free coin pack when its cooldown
/// has passed, then opens
/// every golden and epic chest it can pay with a held key or a free advert, and golden chests with the gems
/// beyond what the next hero for sale will ask. Cooldowns run on the device clock, which the simulation moves
/// by the game time played.
ShopVisit VisitShop(GamePlay::DataManager& data, const SpendingPolicy& policy);

}  // namespace Tavrin::Simulation
