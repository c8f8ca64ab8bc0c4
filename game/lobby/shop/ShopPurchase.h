#pragma once
#include <cstdint>
#include <string_view>

namespace Tavrin::GamePlay {
class DataManager;
}

namespace Tavrin::UI::Lobby {

/// Buys a coin pack: takes `gemPrice` gems and adds `coins` coins (with the
/// gold toast), stored as one write. False, with nothing changed, when the
/// player has fewer gems than the price.
bool BuyCoinPack(GamePlay::DataManager& data, std::int32_t gemPrice, std::int32_t coins);

/// The free coin pack after its advert: the claim time goes under `saveKey`
/// and `coins` coins are added (with the gold toast), stored as one write.
void ClaimFreeCoins(GamePlay::DataManager& data, std::string_view saveKey, std::int32_t coins);

}  // namespace Tavrin::UI::Lobby
