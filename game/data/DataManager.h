#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/messages/Messenger.h"
#include "engine/routines/Routine.h"
#include "game/common/SingleInstance.h"
#include "game/data/DataHooks.h"
#include "game/data/HeroSlotData.h"
#include "game/data/RewardItem.h"
#include "game/data/UserAnalyticData.h"
#include "game/data/UserBasicData.h"
#include "game/data/UserChapterData.h"
#include "game/data/UserEquipmentData.h"
#include "game/data/UserHeroData.h"
#include "game/data/UserTutorialData.h"
#include "game/data/catalogue/Chapter.h"
#include "game/data/catalogue/WorldInfo.h"
#include "game/data/tables/EquipmentData.h"
#include "game/data/tables/HeroBaseData.h"
#include "game/data/tables/ShopData.h"
#include "game/data/tables/TableEnums.h"
#include "game/data/tables/UserEXP.h"

namespace Tavrin::GamePlay {

/// What recording a win found and did.
struct PlayedLevelResult {
  bool existed = false;             // the level had a record already
  bool alreadyDone = false;         // it had been won (or its reward taken) before
  bool newChapterUnlocked = false;  // this win opened the next chapter
  bool operator==(const PlayedLevelResult&) const = default;
};

/// How a change of a count is carried out; each part is off unless asked for.
struct CountChange {
  bool saveNow = false;    // write the record at once rather than leave it to the caller's batch
  bool showPopup = false;  // a gain tells the player with a toast
};

/// Which counter clinks when coins or gems change: the battle's or the lobby's.
enum class CoinSound { LOBBY, BATTLE };

/// The one owner of the player's data for the whole run: the authored tables,
/// the chapter catalogue and every saved record. All changes to currencies,
/// heroes, progress and rewards go through its operations, which save the
/// changed record when asked and broadcast what changed.
///
/// It lives on a start-scene object that survives scene changes; a second
/// instance destroys its own object. Each "REMOTE_CONFIG_UPDATED" reloads every
/// record (IELoadAllUserData) and is answered 0.5 s later by "GET_DATA_AT_STARTING_DONE".
class DataManager : public engine::Component, public Game::SingleInstance<DataManager> {
 public:
  Content::WorldInfo worldInfo;
  std::vector<Content::Chapter> chapters;  // in index order

  // The authored tables, set by whoever assembles the start scene (not owned).
  const Data::HeroBaseData* charBaseData = nullptr;
  const Data::ShopData* shopBaseData = nullptr;
  const Data::EquipmentData* equipmentBaseData = nullptr;
  const Data::UserEXP* expBaseData = nullptr;

  Data::UserBasicData userBasicData;
  Data::UserTutorialData userTutData;
  Data::UserHeroData userHeroes;
  Data::HeroSlotData userHeroSlots = Data::HeroSlotData::CreateDefault();
  Data::UserChapterData userChapters = Data::UserChapterData::CreateDefault();
  Data::UserEquipmentData userEquipments;
  Data::UserAnalyticData userAnalyticData;
  bool isLoadedData = false;
  std::int32_t curPlayChapter = 1;  // the level the next battle loads (not saved)
  std::int32_t curPlayLevel = 1;

  // --- Life cycle -------------------------------------------------------
  /// Starts IELoadAllUserData (again).
  void LoadAllUserData();
  /// Loads the records in their fixed order, with the catalogue after the basic record.
  engine::Routine IELoadAllUserData();
  /// Saves every record. The game runs it when it quits or goes to the
  /// background, once the records are loaded (the defaults never overwrite a save).
  void SaveAllData();

  // --- Readers ----------------------------------------------------------
  Data::UserBasicData& GetUserData() { return userBasicData; }
  std::int32_t GetCoin() const { return userBasicData.coin; }
  std::int32_t GetGem() const { return userBasicData.gem; }
  std::int32_t GetSpinTicket() const { return userBasicData.spinTicket; }
  std::int32_t GetEnergy() const { return userBasicData.stamina; }
  /// The key count of the kind; 0 for a value outside TreasureType.
  std::int32_t GetTreasureKey(Data::TreasureType type) const;
  /// epicKey for EPIC_KEY, goldKey for GOLD_KEY, 0 for every other price type.
  std::int32_t GetTreasureKey(Data::PriceType type) const;

  // --- Changers (each adds a signed amount; the caller has checked balances) ---
  /// Coins never go below 0; "UPDATE_CURRENCY_COIN" carries the count before the change.
  void AddCoin(std::int32_t value, CountChange change = {}, CoinSound sound = CoinSound::LOBBY);
  void AddGem(std::int32_t value, CountChange change = {}, CoinSound sound = CoinSound::LOBBY);
  void AddSpinTicket(std::int32_t value, CountChange change = {});
  /// Keys are not floored. A type outside TreasureType throws std::out_of_range naming "type".
  void AddTreasureKey(Data::TreasureType type, std::int32_t amount, CountChange change = {});
  /// Scrolls are not floored.
  void AddWeaponScroll(std::int32_t value, bool saveNow);
  void AddHero(std::int32_t value, bool saveNow);
  void SetUserName(std::string uName, bool saveNow);
  /// Adds EXP and pays the rewards of every level it passes, stored with it; a level-up
  /// opens the level-up screen, which shows what was paid, after `delayLevelUI` seconds of game
  /// time, and not while a screen holds it back (HoldLevelUp).
  Data::ExpChange AddEXP(std::int32_t value, float delayLevelUI, bool saveNow);
  /// Keeps the level-up screen back while `holder` lives, until ReleaseLevelUp: the victory card holds
  /// it while its stars fill, so the win is seen before the level-up covers it.
  void HoldLevelUp(engine::Object& holder) { levelUpHolder_ = &holder; }
  void ReleaseLevelUp(const engine::Object& holder) {
    if (levelUpHolder_.Get() == &holder) levelUpHolder_.Reset();
  }
  bool LevelUpHeld() const { return static_cast<bool>(levelUpHolder_); }
  /// Grants one reward, amounts of coins, gems and EXP multiplied by `multiple`
  /// (truncated). Chests, epic keys, surprise boxes and shards change nothing
  /// here. A type outside RewardType throws std::out_of_range.
  void CollectReward(const Data::RewardItem& reward, float multiple);

  // --- Heroes -----------------------------------------------------------
  /// Recruits the hero for the first row's price, saving the coins and the
  /// roster in one step; shows why not and returns false otherwise.
  bool BuyHero(const Data::UnitDataDetail& hero);
  /// Pays `next`'s coins and gems and raises the owned hero one level, saving
  /// the basic record and the roster in one step. False (nothing changed) when
  /// the player is short; the heroes screen has checked every other rule.
  bool UpgradeHero(Data::UserHeroBasic& hero, const Data::UnitLevel& next);
  Data::UserHeroBasic* GetUserHeroData(std::int32_t id) { return userHeroes.GetHero(id); }
  /// The bonus the hero's worn items add to its attack damage.
  std::int32_t GetHeroEquipmentDamage(std::int32_t heroId) const;

  // --- Equipment --------------------------------------------------------
  /// Pays the scrolls and coins of the next level and raises the item one
  /// level, in memory only (the screen saves with SaveEquipmentUpgrade once
  /// its animation ends); false (nothing changed) at the top level or when short.
  bool UpgradeEquipment(Data::UserEquipmentItem& item);
  /// Writes what an item upgrade changed: the basic record and the inventory, in one step.
  void SaveEquipmentUpgrade();

  // --- Chapter progress -------------------------------------------------
  /// Records a win; see PlayedLevelResult.
  PlayedLevelResult SavePlayedLevel(std::int32_t chapter, std::int32_t level, std::int32_t star, bool isEndChapter,
                                    std::int32_t forcePlayedTime, bool receivedReward);
  void SetCurrentPlay(std::int32_t chapter, std::int32_t level);
  void SetSelectedChapter(std::int32_t chap) { userChapters.selectedChapter = chap; }
  /// The level record the next battle plays. Throws std::out_of_range outside the catalogue.
  const ChapterLevel& GetCurZoneLevel(bool tutorial) const;
  /// On to the next level, or level 1 of the next chapter (not checked, not saved).
  void SetNextChapterLevel();
  bool IsLastChapter(std::int32_t chap) const;
  bool IsNextComingSoon(std::int32_t chapter, std::int32_t level) const;
  bool IsNextComminSoon() const { return IsNextComingSoon(curPlayChapter, curPlayLevel); }
  /// Developer shortcut over the catalogue (UserChapterData::UnlockTo).
  void UnlockTo(std::int32_t chapter, std::int32_t level);

  // --- Chapter catalogue ------------------------------------------------
  /// The chapter with the selected id; throws std::out_of_range when there is none.
  const Content::Chapter& GetSelectedChapter() const { return GetChapterById(userChapters.selectedChapter); }
  const Content::Chapter& GetChapterById(std::int32_t chapter) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  /// Saves the records in one transaction: all of them or, when the store fails, none.
  template <class... Records>
  void SaveTogether(const Records&... records);
  void OnRemoteConfigUpdated(const engine::Message& message);
  engine::Routine IEShowLevelUp(Data::UserEXPData reached, std::vector<Data::RewardItem> paid, float delay);
  void ShowGainPopup(std::string_view termKey, std::string_view icon, std::int32_t value);
  /// Coins and gems change alike: floored at 0, heard, told, broadcast with the count before.
  void ChangeBalance(std::int32_t& count, std::int32_t value, CountChange change, CoinSound sound,
                     std::string_view gainTerm, std::string_view changedMessage);
  const Data::UserEXP& ExpTable() const;
  const Data::EquipmentData& EquipmentTable() const;
  const Content::Chapter& CatalogueAt(std::int32_t chapter) const;

  engine::RoutineHandle loading_;
  engine::Ref<engine::Object> levelUpHolder_;
};

}  // namespace Tavrin::GamePlay
