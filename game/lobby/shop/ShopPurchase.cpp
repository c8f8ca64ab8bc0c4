/*
 * Applies the two kinds of coin pack to the player's balance and stores the result. Both functions
 * change the amounts in memory first and write afterwards; a failed write is logged and the
 * amounts in memory stay changed.
 */
#include "game/lobby/shop/ShopPurchase.h"

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Clock.h"
#include "game/data/DataManager.h"
#include "game/data/DateText.h"

namespace Tavrin::UI::Lobby {

bool BuyCoinPack(GamePlay::DataManager& data, std::int32_t gemPrice, std::int32_t coins) {
  // A balance equal to the price is enough: 50 gems pay for a pack of 50 and leave 0.
  if (data.GetGem() < gemPrice) return false;
  data.AddGem(-gemPrice);
  data.AddCoin(coins, {.showPopup = true});
  // Gems and coins live in the one basic record, so a single write keeps them together.
  if (!data.userBasicData.Save())
    engine::Log::Error("The coin pack could not be stored; the save keeps the balance before");
  return true;
}

void ClaimFreeCoins(GamePlay::DataManager& data, std::string_view saveKey, std::int32_t coins) {
  engine::SaveStore& store = engine::SaveStore::Shared();
  const engine::Clock::TimePoint now = engine::Clock::Now();
  engine::Log::Info("Save {0} to {1}", Data::DateText::Stamp(now), saveKey);
  data.AddCoin(coins, {.showPopup = true});
  // Opened before both writes so that one Commit covers them. Stored apart, the coins could be
  // kept without the claim time that starts the cooldown.
  engine::SaveStore::Batch batch(store);
  store.SetDateTime(saveKey, now);
  data.userBasicData.Save(store);
  if (!batch.Commit()) engine::Log::Error("The free coins could not be stored; the save keeps the balance before");
}

}  // namespace Tavrin::UI::Lobby
