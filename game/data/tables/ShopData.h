#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/RewardItem.h"
#include "game/data/tables/TableEnums.h"
#include "game/data/tables/TableJson.h"

namespace Tavrin::Data {

/// One way to pay for an offer.
struct Price {
  PriceType type = PriceType::REWARD_ADS;
  std::int32_t intValue = 0;      // gems, coins, tickets or keys to pay
  std::int32_t intSaleValue = 0;  // authored, not consulted
  std::int32_t maxPerDay = 0;     // authored, not consulted
  float hourToReset = 0;          // REWARD_ADS: hours after a claim before it is free again

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("type", self.type);
    visit("intValue", self.intValue);
    visit("intSaleValue", self.intSaleValue);
    visit("maxPerDay", self.maxPerDay);
    visit("hourToReset", self.hourToReset);
  }
};

/// One shop offer. `itemName` and `description` are localisation term keys.
struct ShopItem {
  static constexpr std::int32_t NO_GEM_PRICE = 10000000;

  std::string itemName;
  std::string sId;   // the offer's id: its save key and advert placement
  std::string icon;  // sprite name
  std::string description;
  std::vector<RewardItem> rewards;  // what it gives; the screens use the first
  std::vector<Price> prices;        // the ways to pay, in the order the cells offer them

  /// Under this key the save store keeps the time of the last free or advert claim.
  const std::string& GetSaveKey() const { return sId; }
  /// The first GEM price, or nullptr.
  const Price* GetGemPrice() const;
  /// Its intValue, or NO_GEM_PRICE when the offer cannot be paid with gems.
  std::int32_t GetGemPriceValue() const;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("itemName", self.itemName);
    visit("sId", self.sId);
    visit("icon", self.icon);
    visit("description", self.description);
    visit("rewards", self.rewards);
    visit("prices", self.prices);
  }
};

/// The shop table: chest offers and coin packs paid with gems.
struct ShopData {
  std::vector<ShopItem> chests;
  std::vector<ShopItem> coins;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("chests", self.chests);
    visit("coins", self.coins);
  }
};

}  // namespace Tavrin::Data
