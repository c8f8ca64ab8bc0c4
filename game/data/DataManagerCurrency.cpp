// DataManager: currencies, keys, EXP and rewards.
#include <algorithm>
#include <any>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Saturating.h"
#include "game/common/GameEvents.h"
#include "game/data/DataErrors.h"
#include "game/data/DataManager.h"

#include "engine/storage/SaveStore.h"

namespace Tavrin::GamePlay {
namespace {

using Data::PriceType;
using Data::RewardType;
using Data::TreasureType;
using UI::GameEvents;

// Reading and changing a key count share this one mapping. A value outside the enumeration gives
// null, which GetTreasureKey turns into 0 and AddTreasureKey into an exception.
std::int32_t* KeyField(Data::UserBasicData& user, TreasureType type) {
  switch (type) {
    case TreasureType::BRONZE: return &user.bronzeKey;
    case TreasureType::SILVER: return &user.silverKey;
    case TreasureType::GOLD: return &user.goldKey;
    case TreasureType::EPIC: return &user.epicKey;
  }
  return nullptr;
}

// Needs a case for each one in KeyField: a kind missing here would still be counted, but its toast
// would carry an empty sprite name.
const char* KeyIcon(TreasureType type) {
  switch (type) {
    case TreasureType::BRONZE: return "bronze_key";
    case TreasureType::SILVER: return "silver_key";
    case TreasureType::GOLD: return "gold_key";
    case TreasureType::EPIC: return "epic_key";
  }
  return "";
}

/// trunc(value * multiple) in single precision, as the amounts of a reward are scaled, held at the int32 bounds.
std::int32_t Scaled(std::int32_t value, float multiple) {
  // 7 at 1.5 is 10.5 and gives 10. A float holds whole numbers exactly only up to 16777216, so
  // 16777217 comes out as 16777216 even at a multiple of 1.
  return engine::SaturatingCast<std::int32_t>(static_cast<float>(value) * multiple);
}

/// An amount after a change, held at the ends of the 32-bit range and never below 0 (coins, gems and tickets).
std::int32_t Floored(std::int32_t amount, std::int32_t change) {
  // 30 changed by -50 gives -20 and then 0. The addition saturates before the floor is applied, so
  // a gain past 2147483647 stays there instead of overflowing.
  return std::max(engine::SaturatingAdd(amount, change), 0);
}

}  // namespace

std::int32_t DataManager::GetTreasureKey(TreasureType type) const {
  // The cast only lets a const method use KeyField; the count is read through a pointer to const
  // and never written.
  const std::int32_t* field = KeyField(const_cast<Data::UserBasicData&>(userBasicData), type);
  return field ? *field : 0;
}

std::int32_t DataManager::GetTreasureKey(PriceType type) const {
  switch (type) {
    case PriceType::EPIC_KEY: return userBasicData.epicKey;
    case PriceType::GOLD_KEY: return userBasicData.goldKey;
    default: return 0;
  }
}

void DataManager::ShowGainPopup(std::string_view termKey, std::string_view icon, std::int32_t value) {
  // The suffix joins icon and amount: an empty icon with 50 gives "x50", and a gold key with 2
  // gives "<sprite name=gold_key>x2". The final false marks the toast as no error.
  DataHooks::Get().showLocalizationMessage(termKey, fmt::format("{0}x{1}", icon, value), false);
}

void DataManager::ChangeBalance(std::int32_t& count, std::int32_t value, CountChange change, CoinSound sound,
                                std::string_view gainTerm, std::string_view changedMessage) {
  // `count` refers to the live field, so the old amount has to be copied before the next line
  // overwrites it. Going from 100 to 150 broadcasts 100, while the getters already return 150.
  // `count` must be a field of userBasicData, the one record saved below.
  const std::int32_t before = count;
  count = Floored(count, value);
  // The sound is played for spending as well as for gains; the toast is for gains only.
  DataHooks::Get().playSound(sound == CoinSound::BATTLE ? DataSound::COIN_INGAME : DataSound::COIN_LOBBY);
  if (value > 0 && change.showPopup) ShowGainPopup(gainTerm, "", value);
  engine::Messenger::Get().Broadcast(changedMessage, std::any(before));
  if (change.saveNow) userBasicData.Save();
}

void DataManager::AddCoin(std::int32_t value, CountChange change, CoinSound sound) {
  ChangeBalance(userBasicData.coin, value, change, sound, "NOTICE_YOU_WILL_GET_GOLD", GameEvents::UPDATE_CURRENCY_COIN);
}

void DataManager::AddGem(std::int32_t value, CountChange change, CoinSound sound) {
  ChangeBalance(userBasicData.gem, value, change, sound, "NOTICE_YOU_WILL_GET_GEM", GameEvents::UPDATE_CURRENCY_GEM);
}

void DataManager::AddSpinTicket(std::int32_t value, CountChange change) {
  // Tickets share the floor at 0 with coins and gems but play no sound, and their message carries
  // no earlier count.
  userBasicData.spinTicket = Floored(userBasicData.spinTicket, value);
  if (value > 0 && change.showPopup) ShowGainPopup("NOTICE_YOU_WILL_GET_TICKET", "", value);
  engine::Messenger::Get().Broadcast(GameEvents::UPDATE_SPIN_TICKET);
  if (change.saveNow) userBasicData.Save();
}

void DataManager::AddTreasureKey(TreasureType type, std::int32_t amount, CountChange change) {
  std::int32_t* field = KeyField(userBasicData, type);
  // Checked before the addition, so an unknown type changes, broadcasts and saves nothing.
  if (!field) Data::ThrowOutOfRange(fmt::format("type: {0} is not a TreasureType", static_cast<std::int32_t>(type)));
  *field = engine::SaturatingAdd(*field, amount);
  if (amount > 0 && change.showPopup)
    ShowGainPopup("NOTICE_YOU_WILL_GET", fmt::format("<sprite name={0}>", KeyIcon(type)), amount);
  engine::Messenger::Get().Broadcast(GameEvents::UPDATE_TREASURE_KEY);
  if (change.saveNow) userBasicData.Save();
}

void DataManager::AddWeaponScroll(std::int32_t value, bool saveNow) {
  // Held at the 32-bit ends but not at 0: 3 scrolls changed by -5 leave -2, so the balance has to
  // be checked beforehand.
  userBasicData.weaponScroll = engine::SaturatingAdd(userBasicData.weaponScroll, value);
  engine::Messenger::Get().Broadcast(GameEvents::UPDATE_WEAPON_SCROLL);
  if (saveNow) userBasicData.Save();
}

void DataManager::AddHero(std::int32_t value, bool saveNow) {
  userHeroes.AddNewHero(value);
  engine::Messenger::Get().Broadcast(GameEvents::UPDATE_HERO);
  // The roster is a record of its own, so saving userBasicData would not store the new hero.
  if (saveNow) userHeroes.Save();
}

void DataManager::SetUserName(std::string uName, bool saveNow) {
  userBasicData.name = std::move(uName);
  engine::Messenger::Get().Broadcast(GameEvents::UPDATE_USERNAME);
  if (saveNow) userBasicData.Save();
}

Data::ExpChange DataManager::AddEXP(std::int32_t value, float delayLevelUI, bool saveNow) {
  // The EXP and the rewards of every level it passes are stored together (with the
  // caller's batch, a victory's or a prize's, when there is one): a kill between them
  // would keep the new level without its rewards for good.
  engine::SaveStore::Batch batch(engine::SaveStore::Shared());
  Data::ExpChange change = userBasicData.AddExp(value, ExpTable());
  engine::Messenger::Get().Broadcast(GameEvents::UPDATE_EXP);
  if (change.after) {
    std::vector<Data::RewardItem> paid;
    // Starts one above the old level and includes the new one: going from 3 to 5 pays for 4 and 5.
    for (std::int32_t level = change.before.level + 1; level <= change.after->level; ++level)
      for (const Data::RewardItem& reward : ExpTable().GetRewards(ExpTable().GetDataByLevel(level))) {
        // An EXP reward calls AddEXP again from within this loop. The bounds come from this call's
        // `change`, so levels passed by the inner call are paid there and not a second time here.
        // At a multiple of 1 the amounts granted are the ones listed in `paid`.
        CollectReward(reward, 1);
        paid.push_back(reward);
      }
    StartCoroutine(IEShowLevelUp(*change.after, std::move(paid), delayLevelUI));
  }
  // Has to come before Commit to be stored in the same step as the rewards. With `saveNow` false a
  // level-up may still write this record, because CollectReward asks for a save with the rewards
  // it grants.
  if (saveNow) userBasicData.Save();
  batch.Commit();
  return change;
}

// `reached` and `paid` are held by value because the routine goes on after AddEXP has returned and
// its locals are gone.
engine::Routine DataManager::IEShowLevelUp(Data::UserEXPData reached, std::vector<Data::RewardItem> paid, float delay) {
  co_await engine::WaitForSeconds{delay};  // game time: waits while the game is paused
  // Tested after the delay, so a hold taken while the delay runs still keeps the screen back.
  co_await engine::WaitWhile([this] { return LevelUpHeld(); });
  DataHooks::Get().showLevelUpPanel(reached, paid);
}

void DataManager::CollectReward(const Data::RewardItem& reward, float multiple) {
  switch (reward.type) {
    // `showPopup` stays off, so rewards granted here raise no gain toast. Each one is saved by
    // itself; a caller granting several that belong together needs a batch around them, as AddEXP
    // has.
    case RewardType::COIN: AddCoin(Scaled(reward.value, multiple), {.saveNow = true}); return;
    case RewardType::GEM: AddGem(Scaled(reward.value, multiple), {.saveNow = true}); return;
    // The 0.5 is the wait in seconds before the level-up screen, should this EXP pass a level.
    case RewardType::EXP: AddEXP(Scaled(reward.value, multiple), 0.5f, true); return;
    case RewardType::SPIN_TICKET: AddSpinTicket(reward.value, {.saveNow = true}); return;
    case RewardType::BRONZE_KEY: AddTreasureKey(TreasureType::BRONZE, reward.value, {.saveNow = true}); return;
    case RewardType::SILVER_KEY: AddTreasureKey(TreasureType::SILVER, reward.value, {.saveNow = true}); return;
    case RewardType::GOLD_KEY: AddTreasureKey(TreasureType::GOLD, reward.value, {.saveNow = true}); return;
    case RewardType::HERO: AddHero(reward.value, true); return;
    case RewardType::WEAPON_SCROLL: AddWeaponScroll(reward.value, true); return;
    case RewardType::WEAPON:
      // The weapon enters the inventory as COMMON, and `multiple` has no effect on it.
      userEquipments.AddEquipment(reward.value, Data::EquipmentType::WEAPON, Data::Rarity::COMMON, true,
                                  EquipmentTable());
      return;
    // Chests are opened by the screens that sell them; these grant nothing here.
    case RewardType::EPIC_KEY:
    case RewardType::SUPRISE_BOX:
    case RewardType::GOLDEN_CHEST:
    case RewardType::EPIC_CHEST:
    case RewardType::EPIC_CHEST_X10:
    case RewardType::HERO_SHARD: return;
  }
  // Each case above returns, so only a value without a case gets here. A new RewardType needs its
  // own case, even if it grants nothing, or collecting it throws.
  Data::ThrowOutOfRange(fmt::format("type: {0} is not a RewardType", static_cast<std::int32_t>(reward.type)));
}

}  // namespace Tavrin::GamePlay
