/*
 * Turns a payment into a chest's weapon or into epic keys, and stores the outcome. Both entry
 * functions follow the same course: check that the player can pay, change the balances in memory,
 * then write the changes through one Batch on the shared store. Opening a chest also checks its
 * tables before payment and draws its rarity through the kind's ChestBag. A failed commit is
 * logged but the changes in memory stay, and the caller still gets its result.
 */
#include "game/lobby/chests/ChestOpening.h"

#include <algorithm>
#include <tuple>

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Clock.h"
#include "game/data/DataManager.h"
#include "game/data/DateText.h"
#include "game/lobby/chests/ChestBag.h"

namespace Tavrin::UI::Lobby {

using Data::TreasureType;
using GamePlay::DataManager;

namespace {

bool CanPay(const DataManager& data, const ChestPayment& payment) {
  // Gems and key are tested separately, so a payment holding both needs both. An advert payment
  // asks for 0 gems and no key, so it passes with an empty balance.
  if (data.GetGem() < payment.gems) return false;
  return !payment.key || data.GetTreasureKey(*payment.key) >= 1;
}

/// Takes the payment from the balances in memory; the caller stores it.
void Pay(DataManager& data, const ChestPayment& payment) {
  if (payment.gems > 0) data.AddGem(-payment.gems);
  if (payment.key) data.AddTreasureKey(*payment.key, -1);
}

/// Stores the claim time of the advert, when there was one.
void SaveAdvertClaim(engine::SaveStore& store, const ChestPayment& payment) {
  // An empty key marks a payment by gems or by key, which must not restart the advert's wait.
  if (payment.advertKey.empty()) return;
  const engine::Clock::TimePoint now = engine::Clock::Now();
  engine::Log::Info("Save {0} to {1}", Data::DateText::Stamp(now), payment.advertKey);
  store.SetDateTime(payment.advertKey, now);
}

bool HasWeapons(const Data::EquipmentData* table) {
  return table && std::any_of(table->items.begin(), table->items.end(),
                              [](const Data::EquipmentItem& e) { return e.type == Data::EquipmentType::WEAPON; });
}

}  // namespace

std::string_view ChestBagKey(TreasureType kind) {
  // Kinds other than EPIC all map to the golden key, so other kinds have to be ruled out first, as
  // OpenChest does.
  return kind == TreasureType::EPIC ? "epicChestDropKey" : "goldenChestDropKey";
}

std::optional<ChestDraw> OpenChest(DataManager& data, TreasureType kind, const Data::ChestDropData& drops,
                                   const ChestPayment& payment) {
  if (kind != TreasureType::GOLD && kind != TreasureType::EPIC) return std::nullopt;
  if (drops.dropData.empty() || !HasWeapons(data.equipmentBaseData)) {
    engine::Log::Error("A {0} chest cannot be opened: its drop table or the weapon table is empty",
                       kind == TreasureType::EPIC ? "epic" : "golden");
    return std::nullopt;
  }
  if (!CanPay(data, payment)) return std::nullopt;

  engine::SaveStore& store = engine::SaveStore::Shared();
  ChestBag bag = ChestBag::Load(store, std::string(ChestBagKey(kind)));
  ChestDraw draw;
  draw.value = bag.Next();
  draw.rarity = drops.GetRarity(draw.value);
  Pay(data, payment);
  std::tie(draw.item, draw.entry) = data.userEquipments.GetRandomEquipment(
      Data::EquipmentType::WEAPON, draw.rarity, {.addToUser = true}, *data.equipmentBaseData);
  // The bag is a local copy: unless it is saved after this, the next Load would deal the same
  // number again.
  bag.RemoveNext();

  engine::SaveStore::Batch batch(store);
  data.userBasicData.Save(store);
  data.userEquipments.Save(store);
  bag.Save(store);
  SaveAdvertClaim(store, payment);
  if (!batch.Commit()) engine::Log::Error("The opened chest could not be stored; the save keeps the one before");
  return draw;
}

bool BuyEpicKeys(DataManager& data, const Data::RewardItem& reward, const ChestPayment& payment) {
  if (!CanPay(data, payment)) return false;
  engine::SaveStore& store = engine::SaveStore::Shared();
  Pay(data, payment);
  data.AddTreasureKey(TreasureType::EPIC, reward.value, {.showPopup = true});
  engine::SaveStore::Batch batch(store);
  data.userBasicData.Save(store);
  SaveAdvertClaim(store, payment);
  if (!batch.Commit()) engine::Log::Error("The bought keys could not be stored; the save keeps the ones before");
  return true;
}

}  // namespace Tavrin::UI::Lobby
