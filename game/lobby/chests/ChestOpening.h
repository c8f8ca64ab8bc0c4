#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/RewardItem.h"
#include "game/data/UserEquipmentData.h"
#include "game/data/tables/ChestDropData.h"

namespace Tavrin::GamePlay {
class DataManager;
}

namespace Tavrin::UI::Lobby {

/// How the player pays for one chest: gems, one key of a kind, or a watched
/// advert, whose claim time is saved under `advertKey`.
struct ChestPayment {
  std::int32_t gems = 0;
  std::optional<Data::TreasureType> key;
  std::string advertKey;

  static ChestPayment Gems(std::int32_t gems) { return {gems, std::nullopt, {}}; }
  static ChestPayment Key(Data::TreasureType kind) { return {0, kind, {}}; }
  static ChestPayment Advert(std::string saveKey) { return {0, std::nullopt, std::move(saveKey)}; }
};

/// What one chest gave.
struct ChestDraw {
  std::int32_t value = 0;  // the number taken from the bag
  Data::Rarity rarity = Data::Rarity::COMMON;
  Data::UserEquipmentItem item;
  const Data::EquipmentItem* entry = nullptr;
};

/// The save key of a chest kind's bag: "goldenChestDropKey" for GOLD, "epicChestDropKey" for EPIC.
std::string_view ChestBagKey(Data::TreasureType kind);

/// Opens one chest of `kind` (GOLD or EPIC): pays, takes the next number of
/// the kind's bag, finds its rarity in `drops`, puts a random weapon of that
/// rarity first in the owned list, and stores the balance, the owned list,
/// the rest of the bag and the advert's claim time in one write. When the
/// player cannot pay or the tables cannot give a weapon, nothing changes and
/// none is returned (with a log line).
std::optional<ChestDraw> OpenChest(GamePlay::DataManager& data, Data::TreasureType kind,
                                   const Data::ChestDropData& drops, const ChestPayment& payment);

/// An offer that sells epic keys instead of a chest: pays and adds the
/// reward's keys, stored in one write. False (nothing changed) when the player cannot pay.
bool BuyEpicKeys(GamePlay::DataManager& data, const Data::RewardItem& reward, const ChestPayment& payment);

}  // namespace Tavrin::UI::Lobby
