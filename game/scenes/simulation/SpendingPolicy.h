#pragma once
#include <filesystem>
#include <string>

#include "game/scenes/simulation/CasualPlayer.h"

namespace Tavrin::GamePlay {
class DataManager;
}

namespace Tavrin::Simulation {

/// What the simulated player does between levels and how it plays. The defaults are the policy the
/// difficulty curve is tuned for; a JSON file with any of these keys changes them.
struct SpendingPolicy {
  bool recruitHeroes = true;   // recruit the first affordable hero not yet owned, in the heroes panel's order
  bool fillSquad = true;       // put every owned hero into an empty squad slot
  bool upgradeHeroes = true;   // raise the cheapest hero one level, again and again while affordable
  bool equipWeapons = true;    // each squad hero wears its best fitting weapon
  bool upgradeWeapons = true;  // then raise the best worn weapon while affordable
  bool claimFreeCoins = true;  // take the shop's free coin pack whenever its cooldown has passed
  bool openChests = true;      // open chests with keys, free adverts and spare gems (FreeOffers.h)
  int replayAfterLosses = 2;   // lost this many times in a row: replay the previous level once
  CasualHabits habits;

  /// The policy in `file`; false with `error` set when it does not read.
  static bool Load(const std::filesystem::path& file, SpendingPolicy& out, std::string& error);
};

/// What one round of spending bought.
struct Purchases {
  int heroesRecruited = 0;
  int heroUpgrades = 0;
  int weaponsEquipped = 0;
  int weaponUpgrades = 0;
  int freeCoins = 0;
  int chestsOpened = 0;
  int coinsSpent = 0;
  int gemsSpent = 0;
};

/// Spends the player's coins and gems by `policy`, saving what it changes.
Purchases Spend(GamePlay::DataManager& data, const SpendingPolicy& policy);

}  // namespace Tavrin::Simulation
