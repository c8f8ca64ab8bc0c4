/*
 * Carries a won battle from its record to its rewards and on to the next screen. Show drives it:
 * it keeps the level in _chapter, saves the result, pays the rewards and stores it all as one
 * batch, and only then triggers the stars. The reward, popup and doubling steps read _chapter, so
 * they depend on Show having run. A level-up is held back on behalf of this panel and let go when
 * the stars have filled or the panel is disabled. Callbacks that may run later look up the manager
 * or panel again and do nothing if it is gone.
 */
#include "game/battle/endscreens/ResultPanel.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/GameplayManager.h"
#include "game/data/DataManager.h"
#include "game/services/ads/MobileServicesManager.h"
#include "game/ui/CommonSpriteHolder.h"
#include "game/ui/helpers/Terms.h"

namespace Tavrin::GamePlay {
namespace {

using Data::RewardType;

// Decides what a replay pays. Doubling is narrower: ClaimAgain leaves EXP out.
bool IsCurrency(RewardType type) {
  return type == RewardType::COIN || type == RewardType::GEM || type == RewardType::EXP;
}

void SetInteractable(UI::ButtonBase* button, bool on) {
  if (button) button->interactable = on;
}

// Looks up the manager at each click, not when the button is wired, so the action reaches the
// current battle, and a click without one is ignored.
void WhenClicked(UI::ButtonBase* button, std::function<void(GameplayManager&)> action) {
  if (!button) return;
  button->onClick.AddListener([action = std::move(action)] {
    if (GameplayManager* manager = GameplayManager::Current()) action(*manager);
  });
}

}  // namespace

// Null either when the type has no slot or when its cell was never set, so callers must check.
UI::RewardCell* ResultPanel::CellFor(RewardType type) const {
  const std::optional<std::size_t> index = UI::RewardCellSlot(type);
  return index ? _rewardCells[*index].Get() : nullptr;
}

void ResultPanel::Start() {
  WhenClicked(_btnNextLevel.Get(), [](GameplayManager& m) { m.NextLevel(); });
  WhenClicked(_btnHome.Get(), [](GameplayManager& m) { m.GoHome(TabType::NONE); });
  WhenClicked(_btnUpgrade.Get(), [](GameplayManager& m) { m.GoHome(TabType::HEROES); });
  // This button acts on the panel and not on the manager, so it is wired by hand with a checked
  // reference.
  if (UI::ButtonBase* x2 = _btnX2Reward.Get()) {
    x2->onClick.AddListener([self = engine::Ref<ResultPanel>(this)] {
      if (ResultPanel* panel = self.Get()) panel->OnRewardAdsClicked();
    });
  }
  if (UI::Lobby::UserLevelBar* bar = _levelBar.Get()) bar->UpdateUI();
}

void ResultPanel::Show(const ChapterLevel& level, int stars, bool isEndChapter) {
  _chapter = level;
  if (engine::ui::Label* stage = _txtStage.Get())
    stage->text = UI::TermFormat("STAGE_CLEARED", level.chapter, level.level);
  GamePanel::Show();

  DataManager* data = DataManager::Current();
  // The level's record, its rewards and the coins picked up in the battle are
  // stored together: a kill at any moment leaves all of them or none.
  engine::SaveStore::Batch win(engine::SaveStore::Shared());
  PlayedLevelResult result;
  if (data)
    result = data->SavePlayedLevel(level.chapter, level.level, stars, isEndChapter, -1, false);
  else
    engine::Log::Error("Victory without a DataManager: level {0}-{1} is not recorded", level.chapter, level.level);
  // The win is seen first: a level-up its EXP brings waits for the stars.
  if (data && anim.Get() && _stars.Get()) data->HoldLevelUp(*this);
  // Needs the record saved first, since alreadyDone tells a replay from a first clear, and the
  // level-up held first, since the EXP paid here may bring one.
  GrantRewards(result.alreadyDone);
  FitRewardRow();
  if (engine::GameObject* unlock = _txtUnlockChapter.Get()) unlock->SetActive(result.newChapterUnlocked);
  if (result.newChapterUnlocked) ShowNewChapterPopup(level.chapter + 1);
  // With a new chapter open the way on leads through home, where the popup's OK button also goes.
  SetInteractable(_btnNextLevel.Get(), !result.newChapterUnlocked);
  // Both saves must come before Commit to be stored in the same batch as the record.
  if (data) {
    data->userBasicData.Save();
    data->userHeroes.Save();
  }
  win.Commit();
  // Three stars give "Show_3". BuildStarAnimator makes states for 0 to 3 with the same prefix, so
  // another count or a changed prefix would match none.
  if (engine::Animator* a = anim.Get()) a->SetTrigger(triggerAnimPrefix + std::to_string(stars));
}

// Can run twice for one victory, once when the stars fill and again when the panel is disabled.
void ResultPanel::OnStarsFilled() {
  if (DataManager* data = DataManager::Current()) data->ReleaseLevelUp(*this);
}

void ResultPanel::GrantRewards(bool replay) {
  DataManager* data = DataManager::Current();
  const std::vector<Data::RewardItem>& rewards = _chapter.normalRewards;
  for (std::size_t i = 0; i < rewards.size() && i < REWARD_CELLS; ++i) {
    const Data::RewardItem& reward = rewards[i];
    if (replay) {
      // A replay pays the currencies again, never the items; and they are not doubled.
      if (!IsCurrency(reward.type)) continue;
      SetInteractable(_btnX2Reward.Get(), false);
    }
    UI::RewardCell* cell = CellFor(reward.type);
    if (!cell) continue;
    cell->SetData(reward, 1, false);
    // Moving each paid cell to the last place leaves the paid ones in payment order: a coin cell
    // goes last, then an EXP cell goes behind it.
    if (engine::GameObject* row = _rewardRow.Get())
      cell->gameObject().SetSiblingIndex(row->children().size() - 1);  // in the order they were paid
    if (data) data->CollectReward(reward, 1);
  }
}

// Counts the active cells, so it must run after GrantRewards has filled them. With _cellsPerRow at
// 5, five cells keep full size and six drop to 0.75.
void ResultPanel::FitRewardRow() {
  engine::GameObject* row = _rewardRow.Get();
  if (!row) return;
  int shown = 0;
  for (const engine::GameObject* child : row->children()) shown += child->activeSelf();
  // A second row of cells fits the strip at three quarters of the size.
  const float scale = shown > _cellsPerRow ? 0.75f : 1.0f;
  row->transform().localScale = {scale, scale, 1};
}

void ResultPanel::ShowNewChapterPopup(int chapter) {
  const DataManager* data = DataManager::Current();
  if (!data) return;
  const Content::Chapter* next = nullptr;
  // After the final chapter there may be no next one to look up. That only costs the popup; the
  // win is still recorded and paid.
  try {
    next = &data->GetChapterById(chapter);
  } catch (const std::out_of_range&) {
    engine::Log::Warning("Chapter {0} was unlocked but is not in the catalogue", chapter);
    return;
  }
  // Announces only a chapter beyond the one just played: after chapter 3, its id must be at least
  // 4.
  if (next->basic.id <= _chapter.chapter) return;
  const engine::Localization& terms = engine::Localization::Shared();
  BattleHooks::Get().showConfirmImagePopup(
      terms.Get("NOTICE_NEWCHAPTER_UNLOCKED"), UI::CommonSpriteHolder::Shared().GetChapterIcon(next->basic.bannerName),
      terms.Get("OK"), "",
      [] {
        if (GameplayManager* manager = GameplayManager::Current()) manager->GoHome(TabType::NONE);
      },
      nullptr);
}

void ResultPanel::OnRewardAdsClicked() {
  Services::MobileServicesManager::Instance()->ShowRewardAds(
      "doublereward",
      [self = engine::Ref<ResultPanel>(this)] {
        ResultPanel* panel = self.Get();
        if (!panel) return;
        // Switched off only when the advert completes, so one broken off can be tried again, and
        // before paying, so the same win is not doubled twice.
        SetInteractable(panel->_btnX2Reward.Get(), false);
        panel->ClaimAgain();
      },
      nullptr);
}

// Show has already paid the rewards once, so this pays the single amount again while the cell is
// told 2: a reward of 50 coins brings 50 more, 100 in all. The batch stores coins and gems
// together.
void ResultPanel::ClaimAgain() {
  DataManager* data = DataManager::Current();
  engine::SaveStore::Batch doubled(engine::SaveStore::Shared());
  for (const Data::RewardItem& reward : _chapter.normalRewards) {
    if (reward.type != RewardType::COIN && reward.type != RewardType::GEM) continue;
    UI::RewardCell* cell = CellFor(reward.type);
    if (!cell) continue;
    cell->DoMultiple(2);
    if (data) data->CollectReward(reward, 1);
  }
  doubled.Commit();
}

}  // namespace Tavrin::GamePlay
