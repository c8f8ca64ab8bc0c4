/*
 * Looks up an offer's gem price by scanning its price list in authored order, so the first of
 * several gem prices wins.
 */
#include "game/data/tables/ShopData.h"

#include <algorithm>

namespace Tavrin::Data {

const Price* ShopItem::GetGemPrice() const {
  const auto it = std::find_if(prices.begin(), prices.end(), [](const Price& p) { return p.type == PriceType::GEM; });
  return it == prices.end() ? nullptr : &*it;
}

std::int32_t ShopItem::GetGemPriceValue() const {
  const Price* gem = GetGemPrice();
  return gem ? gem->intValue : NO_GEM_PRICE;
}

}  // namespace Tavrin::Data
