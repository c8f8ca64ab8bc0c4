/*
 * Plays the shop round of a simulated player against the real shop tables and lobby functions.
 * VisitShop claims the free coins first, then walks the chest offers, and OpenChests tries each
 * offer's prices in table order: keys, an advert or gems. The player's data is changed by the
 * lobby calls; the code here decides when to make them and counts what they gave.
 */
#include "game/scenes/simulation/FreeOffers.h"

#include "engine/storage/SaveStore.h"
#include "engine/util/Clock.h"
#include "game/data/DataManager.h"
#include "game/data/tables/TablesRepository.h"
#include "game/lobby/chests/AdvertCooldown.h"
#include "game/lobby/chests/ChestOpening.h"
#include "game/lobby/shop/ShopPurchase.h"

namespace Tavrin::Simulation {
namespace {

using Data::PriceType;
using Data::TreasureType;
using GamePlay::DataManager;
using UI::Lobby::AdvertCooldown;
using UI::Lobby::ChestPayment;

TreasureType KeyKind(PriceType key) { return key == PriceType::EPIC_KEY ? TreasureType::EPIC : TreasureType::GOLD; }

// The cooldown is stored under the offer's save key, and its length comes from the price, so one
// offer's advert does not block another's.
bool AdvertReady(const Data::ShopItem& offer, const Data::Price& price) {
  return AdvertCooldown::Read(engine::SaveStore::Shared(), offer.GetSaveKey(), price.hourToReset)
      .IsReady(engine::Clock::Now());
}

int ClaimFreeCoins(DataManager& data, const Data::ShopItem& offer) {
  if (offer.rewards.empty() || offer.prices.empty()) return 0;
  if (!AdvertReady(offer, offer.prices.front())) return 0;
  const int coins = offer.rewards.front().value;
  UI::Lobby::ClaimFreeCoins(data, offer.GetSaveKey(), coins);
  return coins;
}

/// The gems the first hero not yet owned asks, kept back from chests so recruiting is never starved.
int GemsForNextHero(const DataManager& data) {
  // The first hero in table order that is for sale and not owned sets the reserve, not the
  // cheapest one. With none left the reserve is 0 and chests may use up the gems.
  for (const Data::UnitDataDetail& hero : data.charBaseData->items) {
    if (hero.forceLock || hero.comingSoon || data.userHeroes.HeroExisted(hero.data.id)) continue;
    return hero.GetBuyCost().gem;
  }
  return 0;
}

int OpenChests(DataManager& data, const Data::ShopItem& offer, const Data::GameTables& tables) {
  if (offer.rewards.empty()) return 0;
  const TreasureType kind = offer.rewards.front().GetTreasureType();
  if (kind != TreasureType::GOLD && kind != TreasureType::EPIC) return 0;
  const Data::ChestDropData& drops = kind == TreasureType::EPIC ? tables.epicChestDrop : tables.goldenChestDrop;
  int opened = 0;
  for (const Data::Price& price : offer.prices) {
    switch (price.type) {
      case PriceType::GOLD_KEY:
      case PriceType::EPIC_KEY:
        // Ends when the keys run out or OpenChest returns false; without that second test a
        // refused opening would loop on the same key count.
        while (data.GetTreasureKey(price.type) > 0 &&
               UI::Lobby::OpenChest(data, kind, drops, ChestPayment::Key(KeyKind(price.type))))
          ++opened;
        break;
      case PriceType::REWARD_ADS:
        if (AdvertReady(offer, price) &&
            UI::Lobby::OpenChest(data, kind, drops, ChestPayment::Advert(offer.GetSaveKey())))
          ++opened;
        break;
      case PriceType::GEM:
        // A price of zero or less is skipped, since it would never bring the gems down to the
        // reserve.
        if (kind != TreasureType::GOLD || price.intValue <= 0) break;
        // The reserve is checked against what is left after paying. With 500 gems, a chest at 100
        // and a hero at 250, two chests open (400, then 300 left); a third would leave 200.
        while (data.GetGem() - price.intValue >= GemsForNextHero(data) &&
               UI::Lobby::OpenChest(data, kind, drops, ChestPayment::Gems(price.intValue)))
          ++opened;
        break;
      default: break;
    }
  }
  return opened;
}

}  // namespace

ShopVisit VisitShop(DataManager& data, const SpendingPolicy& policy) {
  const Data::GameTables& tables = Data::TablesRepository::Shared().tables();
  ShopVisit visit;
  if (policy.claimFreeCoins) visit.freeCoins = ClaimFreeCoins(data, tables.freeCoins);
  if (policy.openChests)
    for (const Data::ShopItem& offer : tables.shop.chests) visit.chestsOpened += OpenChests(data, offer, tables);
  return visit;
}

}  // namespace Tavrin::Simulation
