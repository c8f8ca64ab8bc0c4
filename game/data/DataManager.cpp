/*
 * Runs the life cycle of the player's data: claiming the single instance, loading, saving and
 * access to the tables. A remote configuration message starts the load routine, which fills the
 * records one after another, marks them loaded and then announces it. Saving on pause or quit
 * depends on that mark.
 */
#include "game/data/DataManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/common/GameEvents.h"

namespace Tavrin::GamePlay {
void DataManager::Awake() {
  DataHooks::Get().keepScreenOn();
  // A second instance leaves before it claims or subscribes, so the first keeps its place and its
  // listener.
  if (DataManager* existing = Current(); existing && existing != this) {
    engine::Destroy(&gameObject());
    return;
  }
  Claim(this);
  engine::DontDestroyOnLoad(&gameObject());
  // Stays subscribed for the life of the application: every new remote configuration reloads the data.
  engine::Messenger::Get().AddListener(UI::GameEvents::REMOTE_CONFIG_UPDATED, this,
                                       &DataManager::OnRemoteConfigUpdated);
}

void DataManager::OnDestroy() {
  // A duplicate destroyed in Awake also ends up here; it must not release the instance that is in
  // force.
  if (Current() != this) return;
  engine::Messenger::Get().RemoveListener(UI::GameEvents::REMOTE_CONFIG_UPDATED, this,
                                          &DataManager::OnRemoteConfigUpdated);
  Release(this);
}

void DataManager::OnRemoteConfigUpdated(const engine::Message&) { LoadAllUserData(); }

void DataManager::LoadAllUserData() {
  // Without this, two loads could interleave at their suspension points and write the same
  // records.
  StopCoroutine(loading_);  // a newer configuration restarts the load from the top
  loading_ = StartCoroutine(IELoadAllUserData());
}

engine::Routine DataManager::IELoadAllUserData() {
  userBasicData = Data::UserBasicData::Load();
  if (const auto& loadWorldData = DataHooks::Get().loadWorldData) co_await loadWorldData(*this);
  userTutData = Data::UserTutorialData::Load();
  userHeroes = Data::UserHeroData::Load();
  userHeroSlots = Data::HeroSlotData::Load();
  userChapters = Data::UserChapterData::Load();
  userEquipments = Data::UserEquipmentData::Load();
  userAnalyticData = Data::UserAnalyticData::Load();
  co_await engine::EndOfFrame{};
  // Set before the broadcast, so listeners to the message find the records marked as loaded.
  isLoadedData = true;
  engine::Log::Info("{0}", userBasicData.ToString());
  engine::Messenger::Get().Broadcast(UI::GameEvents::GET_DATA_AT_STARTING_DONE, 0.5f);
}

// Before the load ends the records in memory are still the defaults: saving them would wipe the player.
void DataManager::OnApplicationPause(bool paused) {
  if (paused && isLoadedData) SaveAllData();
}

void DataManager::OnApplicationQuit() {
  if (isLoadedData) SaveAllData();
}

void DataManager::SaveAllData() {
  userBasicData.Save();
  userTutData.Save();
  userHeroes.Save();
  userHeroSlots.Save();
  userChapters.Save();
  userEquipments.Save();
  userAnalyticData.Save();
}

template <class... Records>
void DataManager::SaveTogether(const Records&... records) {
  engine::SaveStore& store = engine::SaveStore::Shared();
  // The records are saved in argument order inside the batch, and take effect together at Commit.
  // This keeps a payment from being stored without what it bought.
  engine::SaveStore::Batch batch(store);
  (records.Save(store), ...);
  batch.Commit();  // a failure is logged by the store; the records stay in memory for the next save
}

// The template's body is visible only in this source file, so each combination used elsewhere
// needs its own instantiation here.
template void DataManager::SaveTogether(const Data::UserBasicData&, const Data::UserHeroData&);
template void DataManager::SaveTogether(const Data::UserBasicData&, const Data::UserEquipmentData&);

const Data::UserEXP& DataManager::ExpTable() const {
  // Static because a reference is returned: callers get an empty table that outlives the call
  // instead of having to test for null.
  static const Data::UserEXP empty;
  if (expBaseData) return *expBaseData;
  engine::Log::Once(engine::LogLevel::Error, "DataManager has no player-level table; levels cannot rise");
  return empty;
}

const Data::EquipmentData& DataManager::EquipmentTable() const {
  static const Data::EquipmentData empty;
  if (equipmentBaseData) return *equipmentBaseData;
  // Logged once only, since a missing table would otherwise repeat the message at every lookup.
  engine::Log::Once(engine::LogLevel::Error, "DataManager has no equipment table; items deal no damage");
  return empty;
}

}  // namespace Tavrin::GamePlay
