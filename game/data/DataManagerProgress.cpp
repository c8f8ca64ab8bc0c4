// DataManager: heroes, equipment upgrades, chapter progress and the catalogue lookups.
#include <fmt/format.h>

#include "engine/core/Saturating.h"
#include "engine/log/Log.h"
#include "game/common/Terms.h"
#include "game/data/DataErrors.h"
#include "game/data/DataManager.h"

namespace Tavrin::GamePlay {

// Each refusal returns before any currency moves, so a failed purchase leaves coins, gems and
// heroes as they were. A hero without level rows has no price and is refused without a message;
// the other refusals tell the player why.
bool DataManager::BuyHero(const Data::UnitDataDetail& hero) {
  DataHooks& hooks = DataHooks::Get();
  if (hero.LevelData.levels.empty()) return false;
  if (hero.comingSoon || hero.forceLock) {
    hooks.showLocalizationMessage("UNLOCK_FEATURE_CHAPTER", "", true);
    return false;
  }
  if (userChapters.lastUnlockedChapter < hero.requiredChapter) {
    hooks.showConfirm(UI::TermFormat("WARNING_HERO_NEEDS_CHAPTER", hero.requiredChapter), {{"OK", nullptr}});
    return false;
  }
  // The first level row doubles as the purchase price. Meeting the price exactly is enough: with a
  // cost of 100 coins, 100 passes and 99 does not.
  const Data::UnitLevel& price = hero.LevelData.levels.front();
  // Gems are tested first: a player short of both sees the gem popup.
  const char* missing = GetGem() < price.gemCost ? "gem" : GetCoin() < price.coinCost ? "gold" : nullptr;
  if (missing) {
    hooks.showConfirm(UI::TermFormat("WARNING_NOT_ENOUGH_GO_SHOP", missing),
                      {{"SHOP", [] { DataHooks::Get().showShop(); }}, {"LATER", nullptr}});
    return false;
  }
  AddCoin(-price.coinCost);
  AddGem(-price.gemCost);
  userHeroes.Recruit(hero.data.id);
  // The price and the hero are kept together: quitting now must not keep one without the other.
  SaveTogether(userBasicData, userHeroes);
  hooks.playSound(DataSound::UPGRADE_SUCCESS);
  return true;
}

// Pays for `next`, the row the caller picked, and raises the level by one. `hero` must be the
// entry inside userHeroes: with a copy, the save below would keep the payment but not the new
// level. Unlike BuyHero, a refusal shows nothing, so the caller has to react to false.
bool DataManager::UpgradeHero(Data::UserHeroBasic& hero, const Data::UnitLevel& next) {
  if (GetGem() < next.gemCost || GetCoin() < next.coinCost) return false;
  AddCoin(-next.coinCost);
  AddGem(-next.gemCost);
  ++hero.level;
  SaveTogether(userBasicData, userHeroes);
  return true;
}

std::int32_t DataManager::GetHeroEquipmentDamage(std::int32_t heroId) const {
  return userEquipments.GetHeroEquipmentDamage(heroId, EquipmentTable());
}

// Changes the item and the currencies; SaveEquipmentUpgrade then writes both records together and
// has to follow a successful upgrade. `item` must be the entry held by userEquipments, or that
// save misses the new level.
bool DataManager::UpgradeEquipment(Data::UserEquipmentItem& item) {
  const Data::EquipmentData& table = EquipmentTable();
  if (item.level >= table.getMaxLevel(item.rarity)) return false;
  const Data::EquipmentUpgradeCost cost = Data::UserEquipmentData::GetUpgradeCost(item, table);
  // A negative scroll cost means no upgrade can be bought. It needs its own test, because a cost
  // of -1 would pass the comparison with the stock and then add a scroll instead of taking one.
  if (cost.scrolls < 0 || userBasicData.weaponScroll < cost.scrolls || userBasicData.coin < cost.coins) return false;
  AddWeaponScroll(-cost.scrolls, false);
  AddCoin(-cost.coins);
  ++item.level;
  return true;
}

void DataManager::SaveEquipmentUpgrade() { SaveTogether(userBasicData, userEquipments); }

// Records a win in two steps: first the level's own entry, then the chapter markers, which depend
// on whether the level closes its chapter.
PlayedLevelResult DataManager::SavePlayedLevel(std::int32_t chapter, std::int32_t level, std::int32_t star,
                                               bool isEndChapter, std::int32_t forcePlayedTime, bool receivedReward) {
  PlayedLevelResult result;
  if (Data::UserChapter* played = userChapters.GetChapter(chapter, level)) {
    // Must be read before the stars and the reward flag are overwritten below, or a first win
    // would already count as done.
    result.alreadyDone = played->starNormal > 0 || played->receivedNormalReward;
    played->starNormal = star;  // the latest win counts, also with fewer stars
    // A negative forcePlayedTime means one more win, while zero or above replaces the count: from
    // 4, passing -1 gives 5 and passing 9 gives 9. The saturating add keeps a full counter from
    // overflowing.
    played->playedTime = forcePlayedTime < 0 ? engine::SaturatingAdd(played->playedTime, 1) : forcePlayedTime;
    // The flag is only ever raised here, so a replay without a reward does not make the reward
    // claimable again.
    if (receivedReward) played->receivedNormalReward = true;
    result.existed = true;
    engine::Log::Info("Chapter {0} with level {1} has existed!", chapter, level);
  } else {
    Data::UserChapter won = Data::UserChapter::StarterChapter(chapter);
    // StarterChapter gives level 1, so the real level has to be put in before the entry is added.
    won.level = level;
    won.starNormal = star;
    won.playedTime = forcePlayedTime < 0 ? 1 : forcePlayedTime;
    won.receivedNormalReward = receivedReward;
    userChapters.Add(won, false);
    engine::Log::Info("Saved chapter {0} with level {1}!", chapter, level);
  }

  if (isEndChapter) {
    // With 5 chapters, finishing chapter 4 gives 5, and finishing chapter 5 stays at 5, so no
    // chapter outside the catalogue is opened.
    const std::int32_t next = IsLastChapter(chapter) ? chapter : chapter + 1;
    if (userChapters.IsExisted(next, 1)) {
      // Replaying an old chapter end must not pull the player back: with chapter 5 unlocked,
      // finishing chapter 2 again changes neither the unlock nor the selection.
      if (userChapters.lastUnlockedChapter < next) {
        userChapters.lastUnlockedChapter = next;
        userChapters.selectedChapter = next;
      }
    } else {
      userChapters.Add(Data::UserChapter::StarterChapter(next), true);
      userChapters.selectedChapter = next;
      userChapters.lastUnlockedChapter = next;
      result.newChapterUnlocked = next != chapter;  // the last chapter has none after it to open
    }
  } else {
    userChapters.lastPlayedChapter = chapter;
    userChapters.lastPlayedLevel = level;
  }
  // Needed on every path: the markers are set after the entry is added, so an earlier save from
  // Add does not hold them.
  userChapters.Save();
  return result;
}

// Stores the pair unchecked; a chapter or level outside the catalogue shows up as a throw in
// GetCurZoneLevel.
void DataManager::SetCurrentPlay(std::int32_t chapter, std::int32_t level) {
  curPlayChapter = chapter;
  curPlayLevel = level;
}

// Looks up by position counted from 1, so chapter 3 is chapters[2]; GetChapterById matches the
// stored id instead. The range test comes before the cast, since chapter 0 would turn into a huge
// index.
const Content::Chapter& DataManager::CatalogueAt(std::int32_t chapter) const {
  if (chapter < 1 || chapter > static_cast<std::int32_t>(chapters.size()))
    Data::ThrowOutOfRange(fmt::format("chapter {0} is not in the catalogue of {1}", chapter, chapters.size()));
  return chapters[static_cast<std::size_t>(chapter - 1)];
}

const ChapterLevel& DataManager::GetCurZoneLevel(bool /*tutorial*/) const {
  const auto& levels = CatalogueAt(curPlayChapter).levels;
  if (curPlayLevel < 1 || curPlayLevel > static_cast<std::int32_t>(levels.size()))
    Data::ThrowOutOfRange(fmt::format("level {0} is not in chapter {1}", curPlayLevel, curPlayChapter));
  return levels[static_cast<std::size_t>(curPlayLevel - 1)];
}

// Steps through the chapter's levels, then on to level 1 of the next: in a chapter of 10 levels, 9
// becomes 10, and 10 moves on. The selection changes in memory without a save here, and
// lastUnlockedChapter is left to SavePlayedLevel.
void DataManager::SetNextChapterLevel() {
  if (curPlayLevel < static_cast<std::int32_t>(CatalogueAt(curPlayChapter).levels.size())) {
    ++curPlayLevel;
    return;
  }
  ++curPlayChapter;
  userChapters.selectedChapter = curPlayChapter;
  curPlayLevel = 1;
  engine::Log::Info("Unlock next chapter {0}!", curPlayChapter);
}

// A chapter number past the end also counts as last, as does any number from 1 up when the
// catalogue is empty.
bool DataManager::IsLastChapter(std::int32_t chap) const { return chap >= static_cast<std::int32_t>(chapters.size()); }

bool DataManager::IsNextComingSoon(std::int32_t chapter, std::int32_t level) const {
  // Has to come before chapters.back(), which needs at least one chapter.
  if (chapters.empty()) return true;
  if (chapter != static_cast<std::int32_t>(chapters.size())) return false;
  // If the last chapter has 10 levels, level 9 gives false and level 10 gives true.
  return level >= static_cast<std::int32_t>(chapters.back().levels.size());
}

void DataManager::UnlockTo(std::int32_t chapter, std::int32_t level) {
  std::vector<Data::ChapterShape> shapes;
  shapes.reserve(chapters.size());
  // Only the id and level count are passed on, so the progress record does not depend on the
  // catalogue's content types.
  for (const Content::Chapter& c : chapters) shapes.push_back({c.basic.id, static_cast<std::int32_t>(c.levels.size())});
  userChapters.UnlockTo(chapter, level, shapes);
}

const Content::Chapter& DataManager::GetChapterById(std::int32_t chapter) const {
  for (const Content::Chapter& c : chapters)
    if (c.basic.id == chapter) return c;
  // Ends the function by throwing, as there is no chapter to return a reference to.
  Data::ThrowOutOfRange(fmt::format("no chapter {0} in the catalogue", chapter));
}

}  // namespace Tavrin::GamePlay
